/*
 * Appends batches of records as JSON lines and reads the newest session number back, so that
 * numbering can go on after a restart. An append makes the folder, formats the whole batch, moves
 * aside a file that would pass the cap, and then writes. After such a move the newest line may be
 * in the older file, so last_session looks there when the current file gives 0.
 */
#include "reporting/clients/event_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/xdg.h"

namespace lullabo {
namespace {

constexpr mode_t kPrivateFileMode = 0600;
// The newest line is looked for within this many bytes of the end of a file.
constexpr std::streamoff kTailBytes = 4096;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;

std::string utc_time(std::int64_t unix_ns) {
  const std::time_t t = std::time_t(unix_ns / kNsPerSecond);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

int session_of_last_line(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return 0;
  const std::streamoff size = in.tellg();
  // Reading only the tail keeps the cost the same for a large file: one of 10000 bytes is read
  // from offset 5904, one of 300 bytes from 0.
  const std::streamoff from = std::max<std::streamoff>(0, size - kTailBytes);
  in.seekg(from);
  std::string tail(size_t(size - from), '\0');
  in.read(tail.data(), std::streamsize(tail.size()));
  while (!tail.empty() && tail.back() == '\n') tail.pop_back();
  const std::string last = tail.substr(tail.rfind('\n') == std::string::npos ? 0 : tail.rfind('\n') + 1);
  // With exceptions turned off, a line that is not valid JSON gives a discarded value, which is no
  // object, so the result is 0 instead of a throw.
  const auto j = nlohmann::json::parse(last, nullptr, false);
  return j.is_object() && j.contains("session") && j["session"].is_number_integer() ? j["session"].get<int>() : 0;
}

std::string write_all(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kPrivateFileMode);
  if (fd < 0) return std::strerror(errno);
  std::string error;
  // write may take fewer bytes than it was given, so the loop goes on from `done`; an interrupted
  // call is tried again, and another error ends the loop with its text.
  for (size_t done = 0; done < text.size() && error.empty();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno != EINTR) error = std::strerror(errno);
    if (n > 0) done += size_t(n);
  }
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  return error;
}

}  // namespace

std::string EventFile::line(const AnalyticsRecord& r) {
  const nlohmann::ordered_json j = {{"time", utc_time(r.unix_ns)}, {"session", r.session}, {"event", r.event}};
  return j.dump() + "\n";
}

int EventFile::last_session() const {
  if (const int s = session_of_last_line(path_)) return s;
  return session_of_last_line(older_path());
}

std::string EventFile::append(const AnalyticsRecords& records) {
  if (const std::string e = make_private_dirs(path_.parent_path()); !e.empty()) return e;
  std::string text;
  for (const AnalyticsRecord& r : records) text += line(r);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path_, ec);
  // A missing or empty file is not moved, so a batch larger than the cap still gets written whole.
  // With the default cap of 524288, a file of 524000 bytes stays for 288 more and is moved for
  // 289.
  if (!ec && size > 0 && size + text.size() > cap_) {
    std::filesystem::rename(path_, older_path(), ec);
    if (ec) return ec.message();
  }
  return write_all(path_, text);
}

}  // namespace lullabo
