/*
 * Opens, reads and writes files through raw descriptors, checking the type with fstat on the
 * descriptor already open, so that the file checked is the file used. Openers return an empty Fd
 * on failure and give the reason in a fault string, and both whole-file readers share read_open
 * for the checks and the capped read. Functions that take a folder descriptor resolve names with
 * openat, against that open folder rather than a path walked again.
 */
#include "platform/safe_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace lullabo {
namespace {

// With O_NOFOLLOW, a link as the last part of the path fails with ELOOP; ENXIO comes, for one,
// from opening a FIFO for writing without waiting while nobody reads it.
std::string why(int err) {
  if (err == ELOOP) return "is a link, not a file of the app's own";
  if (err == ENXIO) return "is not a regular file";
  return std::strerror(err);
}

std::string not_regular(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
  return "is not a regular file";
}

}  // namespace

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

Fd& Fd::operator=(Fd&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.release();
  }
  return *this;
}

Fd open_folder(const std::filesystem::path& dir, std::string& fault) {
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) {
    const int err = errno;
    if (err == ENOENT) {
      fault.clear();
      return fd;
    }
    fault = err == ENOTDIR || err == ELOOP ? "is a link or a file, not a folder of the app's own" : std::strerror(err);
  }
  return fd;
}

namespace {

FileText read_open(const Fd& fd, std::size_t cap) {
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return {.fault = std::strerror(errno)};
  if (!S_ISREG(st.st_mode)) return {.fault = not_regular(st)};
  // An early refusal by stated size; the loop counts again, since a file may grow or understate
  // its size.
  if (st.st_size < 0 || std::size_t(st.st_size) > cap)
    return {.fault = "is larger than " + std::to_string(cap) + " bytes", .too_large = true};
  // Read to its end, not to its stated size: some files (under /proc) say 0.
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {.fault = std::strerror(errno)};
    if (n == 0) break;
    // Tested before appending, so text never passes the cap: with a cap of 10 and 8 bytes held, 2
    // more are taken but 3 are refused.
    if (text.size() + std::size_t(n) > cap)
      return {.fault = "is larger than " + std::to_string(cap) + " bytes", .too_large = true};
    text.append(buffer, std::size_t(n));
  }
  return {.text = std::move(text)};
}

}  // namespace

FileText read_regular(int dir, const std::string& name, std::size_t cap) {
  const Fd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd) {
    if (errno == ENOENT) return {};
    return {.fault = why(errno)};
  }
  return read_open(fd, cap);
}

FileText read_capped(const std::filesystem::path& file, std::size_t cap) {
  const Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd) {
    if (errno == ENOENT) return {};
    return {.fault = std::strerror(errno)};
  }
  return read_open(fd, cap);
}

Fd open_content(const std::filesystem::path& file, std::string& fault) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd) {
    fault = errno == ENOENT ? "no such file" : std::strerror(errno);
    return fd;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    fault = not_regular(st);
    return Fd();
  }
  // Reads from here on may wait on the disk like any file's.
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  fault.clear();
  return fd;
}

Fd open_regular(int dir, const std::string& name, int flags, std::string& fault) {
  Fd fd(::openat(dir, name.c_str(), O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | flags, kPrivateFileMode));
  if (!fd) {
    if (errno != ENOENT || (flags & O_CREAT)) fault = name + " " + why(errno);
    return fd;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    fault = name + " " + not_regular(st);
    return Fd();
  }
  return fd;
}

std::string write_whole(int fd, const std::string& text, long long keep_size) {
  std::string fault;
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // An interrupted write is repeated from the same place; a partial one moves done forward by n
    // and the loop goes on with the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fault = n < 0 ? std::strerror(errno) : "nothing written";
      break;
    }
    done += std::size_t(n);
  }
  // Cuts only after a failure, and not at all for a negative keep_size: if a record added to a
  // 200-byte file fails halfway, a keep_size of 200 removes the half.
  if (!fault.empty() && keep_size >= 0 && ::ftruncate(fd, off_t(keep_size)) != 0) fault += "; a part of a line stays";
  return fault;
}

}  // namespace lullabo
