/*
 * Reads the process's processor time from getrusage and its resident memory from /proc.
 */
#include "platform/process_usage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace lullabo {

double cpu_ms() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

std::size_t resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  // The total page count comes first in statm and is read only to reach the resident count.
  if (!(statm >> pages >> resident)) return 0;
  return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

}  // namespace lullabo
