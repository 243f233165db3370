// --stats in the browser: the work of each frame (the tick's handlers, the
// walk of the tree and the page's drawing of it) timed, and a line on the
// console every few seconds: frames a second, work median, 90th percentile
// and longest, and the wasm and JS heaps.
#pragma once

#include <algorithm>
#include <cstdio>
#include <emscripten.h>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/process_usage.h"

namespace lullabo {

class WebStats {
 public:
  static constexpr double kReportEverySeconds = 5;

  void enable(bool on) { on_ = on; }
  template <class Draw>
  void frame(Draw draw, Micros now) {
    const double start = emscripten_get_now();
    draw();
    if (!on_) return;
    work_ms_.push_back(emscripten_get_now() - start);
    if (!since_) since_ = now;
    const double seconds = to_seconds(now - *since_);
    if (seconds < kReportEverySeconds) return;
    std::vector<double> w = work_ms_;
    std::sort(w.begin(), w.end());
    auto at = [&](double share) { return w[std::min(w.size() - 1, std::size_t(share * double(w.size())))]; };
    char line[192];
    std::snprintf(line, sizeof line, "stats: %.1f fps, work %.1f ms median %.1f ms p90 %.1f ms max, %.0f MB heaps",
                  double(w.size()) / seconds, at(0.5), at(0.9), w.back(), double(resident_bytes()) / (1 << 20));
    std::cerr << line << std::endl;
    since_ = now;
    work_ms_.clear();
  }

 private:
  bool on_ = false;
  std::optional<Micros> since_;
  std::vector<double> work_ms_;
};

}  // namespace lullabo
