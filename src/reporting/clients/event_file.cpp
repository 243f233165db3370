/*
 * Appends batches of records as JSON lines to a file of limited size, and finds the session number
 * to go on from in what is already on disk. append works in a fixed order under a lock on the
 * folder: trim a broken last line, learn the newest session if it is not known yet, number the
 * batch, move a full file aside, write. The lock belongs to the open folder descriptor, so that
 * descriptor has to stay open until the write is done.
 */
#include "reporting/clients/event_file.h"

#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <thread>

#include "platform/safe_file.h"
#include "platform/xdg.h"

namespace lullabo {
namespace {

// The newest lines are looked for within this many bytes of the end of a file.
constexpr off_t kTailBytes = 4096;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;
// Another instance holds the folder only while it writes a batch.
constexpr auto kLockWait = std::chrono::milliseconds(1000);
constexpr auto kLockRetry = std::chrono::milliseconds(5);

// The fraction of a second is dropped: 1,999,999,999 ns gives 1970-01-01T00:00:01Z.
std::string utc_time(std::int64_t unix_ns) {
  const std::time_t t = std::time_t(unix_ns / kNsPerSecond);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

// The result may begin in the middle of a line, and it is empty if the file is empty or can't be
// read.
std::string tail_of(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size <= 0) return "";
  const off_t from = std::max<off_t>(0, st.st_size - kTailBytes);
  std::string tail(size_t(st.st_size - from), '\0');
  const ssize_t n = ::pread(fd, tail.data(), tail.size(), from);
  tail.resize(n > 0 ? size_t(n) : 0);
  return tail;
}

// The session of the newest whole line of the tail that names one.
int session_in(const std::string& tail) {
  // The search starts at the last newline, so an unfinished line after it is ignored, and goes
  // back line by line.
  size_t end = tail.rfind('\n');
  while (end != std::string::npos && end > 0) {
    const size_t begin = tail.rfind('\n', end - 1);
    const size_t from = begin == std::string::npos ? 0 : begin + 1;
    // With exceptions turned off, malformed text parses to a value that is not an object. A first
    // line cut by the tail's start is normally passed over this way.
    const auto j = nlohmann::json::parse(tail.substr(from, end - from), nullptr, false);
    if (j.is_object() && j.contains("session") && j["session"].is_number_integer()) {
      const auto s = j["session"].get<long long>();
      return s >= 1 && s <= INT_MAX ? int(s) : 0;
    }
    if (begin == std::string::npos) break;
    end = begin;
  }
  return 0;
}

int session_of_file(int dir, const std::string& name) {
  std::string fault;
  const Fd fd = open_regular(dir, name, O_RDONLY, fault);
  return fd ? session_in(tail_of(fd.get())) : 0;
}

// Cuts a part of a line off the end of the file; true if it did.
bool cut_partial_line(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size <= 0) return false;
  char last = '\n';
  if (::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n') return false;
  off_t keep = 0;
  // The search for the last newline goes back chunk by chunk. In a file of 10000 bytes with it at
  // 5000, the chunk from 5904 has none and the one from 1808 finds it at 3192, so 5001 bytes are
  // kept. With no newline at all, keep stays 0 and the file is emptied.
  for (off_t end = st.st_size; end > 0 && keep == 0;) {
    const off_t from = std::max<off_t>(0, end - kTailBytes);
    std::string chunk(size_t(end - from), '\0');
    if (::pread(fd, chunk.data(), chunk.size(), from) != ssize_t(chunk.size())) return false;
    if (const size_t nl = chunk.rfind('\n'); nl != std::string::npos) keep = from + off_t(nl) + 1;
    end = from;
  }
  return ::ftruncate(fd, keep) == 0;
}

// Takes the folder for this instance; false if another holds it too long.
bool lock_folder(int dir) {
  // Polling without blocking bounds the wait, which a plain flock would not. Only a held lock or
  // an interrupting signal is retried; another error gives up at once.
  const auto until = std::chrono::steady_clock::now() + kLockWait;
  while (::flock(dir, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(kLockRetry);
  }
  return true;
}

}  // namespace

std::string EventFile::line(const AnalyticsRecord& r) {
  const nlohmann::ordered_json j = {{"time", utc_time(r.unix_ns)}, {"session", r.session}, {"event", r.event}};
  return j.dump() + "\n";
}

// 0 gives 1, 3 gives 4, and INT_MAX gives 1, which avoids a signed overflow.
int EventFile::next_session(int s) { return s >= 1 && s < INT_MAX ? s + 1 : 1; }

// From session 3, a batch of a start and a song gets 4 and 4. Records ahead of the first start
// keep the number passed in.
void EventFile::number(AnalyticsRecords& records, int& session) {
  for (AnalyticsRecord& r : records) {
    if (r.event == kSessionStartEvent) session = next_session(session);
    r.session = session;
  }
}

int EventFile::last_session() const {
  std::string fault;
  const Fd dir = open_folder(path_.parent_path(), fault);
  if (!dir) return 0;
  if (const int s = session_of_file(dir.get(), path_.filename())) return s;
  // Just after a rotation the current file may hold no line yet, so the newest session is then in
  // the older one.
  return session_of_file(dir.get(), older_path().filename());
}

EventFile::Written EventFile::append(AnalyticsRecords& records, std::optional<int>& session) {
  const std::filesystem::path folder = path_.parent_path();
  const std::string name = path_.filename(), older = older_path().filename();
  if (std::string e = make_private_dirs(folder, floor_); !e.empty()) return {.fault = e};
  std::string fault;
  const Fd dir = open_folder(folder, fault);
  if (!dir) return {.fault = folder.string() + " " + fault};
  if (!lock_folder(dir.get())) return {.fault = folder.string() + " is held by another instance"};
  Written out;
  Fd file = open_regular(dir.get(), name, O_RDWR | O_APPEND | O_CREAT, fault);
  if (!file) return {.fault = fault};
  // This comes before the write, or the first new line would be glued to the broken one and both
  // would be unreadable.
  if (cut_partial_line(file.get())) out.note = "Analytics event file: a part of a line at its end was cut off";
  if (!session) {
    int s = session_in(tail_of(file.get()));
    if (!s) s = session_of_file(dir.get(), older);
    session = s;
  }
  number(records, *session);
  std::string text;
  for (const AnalyticsRecord& r : records) text += line(r);
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) return {.fault = std::strerror(errno), .note = out.note};
  // An empty file is never moved aside, so a batch larger than the cap is still written whole.
  // With a cap of 524288, a file of 524000 bytes and a batch of 300 rotate.
  if (st.st_size > 0 && std::uintmax_t(st.st_size) + text.size() > cap_) {
    if (::renameat(dir.get(), name.c_str(), dir.get(), older.c_str()) != 0)
      return {.fault = older + ": " + std::strerror(errno), .note = out.note};
    // The old descriptor still refers to the renamed file, so the name is opened anew and its size
    // read again for write_whole.
    file = open_regular(dir.get(), name, O_RDWR | O_APPEND | O_CREAT, fault);
    if (!file) return {.fault = fault, .note = out.note};
    if (::fstat(file.get(), &st) != 0) return {.fault = std::strerror(errno), .note = out.note};
  }
  out.fault = write_whole(file.get(), text, st.st_size);
  return out;
}

}  // namespace lullabo
