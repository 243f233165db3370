// The app's own small files (settings, event file) handled as untrusted:
// only regular files, opened without following a link and without waiting
// (a FIFO or a device never blocks or feeds the app), sizes capped before
// anything is read, new files made for the user only, and folders opened the
// same way so that every file inside is reached through its own folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace lullabo {

inline constexpr unsigned kPrivateFileMode = 0600;
// The largest files of each kind the app reads: far beyond any it ships.
inline constexpr std::size_t kMaxSceneFileBytes = 64u << 20;  // a scene file or its SVG art
inline constexpr std::size_t kMaxAssetTextBytes = 4u << 20;   // a lyric script
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;      // a --script command file

// An open file descriptor, closed when it goes.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd();
  Fd(Fd&& o) noexcept : fd_(o.release()) {}
  Fd& operator=(Fd&& o) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
};

struct FileText {
  std::optional<std::string> text;  // none: missing, or refused (then `fault` says why)
  std::string fault;                // "" when the file was read or is simply not there
  bool too_large = false;           // refused for its size alone (`fault` says so)
};

// The folder itself, not a link to one; `fault` says why not ("" when it is simply not there).
Fd open_folder(const std::filesystem::path& dir, std::string& fault);

// A regular file of at most `cap` bytes, read whole. `dir` is an open folder
// (open_folder), `name` a plain name inside it.
FileText read_regular(int dir, const std::string& name, std::size_t cap);

// A file of the app's content (a scene file, its art, a lyric or command
// script), read whole: links are followed (an install may link its files),
// but only a regular file of at most `cap` bytes is read, and opening never
// waits (a FIFO or a device is refused, not read).
FileText read_capped(const std::filesystem::path& file, std::size_t cap);

// The same kind of file opened for a library that reads it as it goes (a song
// streamed, a font): no fd and `fault` says why ("no such file", "is a folder,
// not a file", "is not a regular file") when it is not one to read.
Fd open_content(const std::filesystem::path& file, std::string& fault);

// Opens `name` in `dir` with `flags` (O_WRONLY or O_RDWR, and O_APPEND,
// O_TRUNC, O_CREAT; new files get kPrivateFileMode); a link, a FIFO, a device
// or a folder is refused. A missing file without O_CREAT: no fd, no fault.
Fd open_regular(int dir, const std::string& name, int flags, std::string& fault);

// Writes all of `text`; on a short write (a full disk, a size limit) the file
// is cut back to `keep_size` bytes so that only whole records stay. "" or the fault.
std::string write_whole(int fd, const std::string& text, long long keep_size);

}  // namespace lullabo
