#include "platform/sdl/frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>

namespace lullabo {
namespace {
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kNinetieth = 0.9;

double percentile(std::vector<double> v, double q) {
  const auto at = v.begin() + std::ptrdiff_t(std::min(v.size() - 1, size_t(q * double(v.size()))));
  std::nth_element(v.begin(), at, v.end());
  return *at;
}
}  // namespace

std::size_t resident_bytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

FrameStats::FrameStats(const SdlCanvas& canvas, std::ostream& out, Micros start)
    : canvas_(canvas), out_(out), since_(start) {}

void FrameStats::frame(double work_ms, Micros now) {
  const SdlCanvas::Stats s = canvas_.stats();
  work_ms_.push_back(work_ms);
  quads_ += s.quads;
  screens_ += s.screens;
  const double seconds = to_seconds(now - since_);
  if (seconds < kReportEverySeconds) return;
  const double n = double(work_ms_.size());
  char line[256];
  std::snprintf(line, sizeof line,
                "stats: %.1f fps, work %.1f ms median %.1f ms p90, %.0f quads, %.2f screens, %.1f MB textures, "
                "%.0f MB resident",
                n / seconds, percentile(work_ms_, 0.5), percentile(work_ms_, kNinetieth), quads_ / n, screens_ / n,
                double(s.texture_bytes) / kMegabyte, double(resident_bytes()) / kMegabyte);
  out_ << line << std::endl;
  since_ = now;
  work_ms_.clear();
  quads_ = screens_ = 0;
}

}  // namespace lullabo
