/*
 * Reads whole files as bytes and writes them by way of a temporary neighbour, throwing when a file
 * cannot be opened.
 */
#include "content/file_util.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace lullabo::content {

std::string read_text_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_if_changed(const std::filesystem::path& path, const std::string& content) {
  // With an error code the existence test does not throw; a failed test counts as absent and leads
  // to a normal write.
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (old == content) {
      // Unchanged: only the time stamp moves on, so the build sees the output as current.
      std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
      return;
    }
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // Staying in the target's folder lets the rename replace the old file in one step, so readers
  // don't meet a half-written one.
  const std::filesystem::path temp = path.string() + ".part";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temp.string());
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

}  // namespace lullabo::content
