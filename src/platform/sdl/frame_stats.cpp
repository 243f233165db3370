/*
 * Writes a line for each notable frame and, once enough time has passed, a summary of the frames
 * since the last one. frame() is called once per frame: it compares the canvas's counters with
 * those of the previous call, adds the frame to the running sums, and starts the sums afresh after
 * a summary.
 */
#include "platform/sdl/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <ostream>
#include <string>

namespace lullabo {
namespace {
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kNinetieth = 0.9;

// Takes a copy because nth_element reorders it. `v` must not be empty, or the size minus one would
// wrap round. For four values and a `q` of 0.5 the index is 2, the third smallest, with no
// averaging.
double percentile(std::vector<double> v, double q) {
  const auto at = v.begin() + std::ptrdiff_t(std::min(v.size() - 1, size_t(q * double(v.size()))));
  std::nth_element(v.begin(), at, v.end());
  return *at;
}
}  // namespace

FrameStats::FrameStats(const SdlCanvas& canvas, std::ostream& out, Micros start)
    : canvas_(canvas), out_(out), since_(start), cpu_since_(cpu_ms()), start_(start), last_(canvas.stats()) {}

void FrameStats::frame(const FrameWork& work, Micros now) {
  const SdlCanvas::Stats s = canvas_.stats();
  const double work_ms = work.total();
  // These counters run on over the canvas's life, so a frame's own share is the difference from
  // the last call.
  const int rasterised = s.rasterisations - last_.rasterisations, texts = s.text_renders - last_.text_renders;
  const int adopted = s.adopted - last_.adopted, deferred = s.deferred - last_.deferred;
  const double after_ms = last_frame_ ? to_ms(now - *last_frame_) : 0;
  // A frame is notable if it rasterised or rendered text, took longer than a frame period, or was
  // marked with a moment.
  if (rasterised > 0 || texts > 0 || work_ms > kFramePeriodMs || moments_) {
    std::string after;
    // Each moment is a bit of its own, so one frame can carry both notes.
    if (moments_ & int(Moment::kTap)) after += ", the first after a tap";
    if (moments_ & int(Moment::kSceneFile)) after += ", the first of a scene file";
    char line[560];
    std::snprintf(line, sizeof line,
                  "stats: frame at %.2f s: work %.1f ms (events and tick %.1f, draw %.1f, present %.1f), "
                  "%d rasterisations, %d text renders, %d handed in, %d handed on, %+.1f MB textures, "
                  "%d quads, %.2f screens, %.0f %% redrawn, %.0f ms after the frame before%s",
                  to_seconds(now - start_), work_ms, work.events_ms, work.draw_ms, work.present_ms, rasterised, texts,
                  adopted, deferred, (double(s.texture_bytes) - double(last_.texture_bytes)) / kMegabyte, s.quads,
                  s.screens, 100 * s.redrawn, after_ms, after.c_str());
    out_ << line << std::endl;
  }
  last_ = s;
  last_frame_ = now;
  // A moment marks just one frame, so it is dropped once that frame has been handled.
  moments_ = 0;
  work_ms_.push_back(work_ms);
  quads_ += s.quads;
  screens_ += s.screens;
  redrawn_ += s.redrawn;
  const double seconds = to_seconds(now - since_);
  // Until the period is full, the sums simply go on growing.
  if (seconds < kReportEverySeconds) return;
  // At least 1, since this frame was just added; the divisions and percentile() below rely on
  // that. 120 frames in 2 seconds give 60.0 fps.
  const double n = double(work_ms_.size());
  char line[256];
  std::snprintf(line, sizeof line,
                "stats: %.1f fps, work %.1f ms median %.1f ms p90 %.1f ms max, cpu %.1f ms a frame, %.0f quads, %.2f "
                "screens, %.0f %% redrawn, %.1f MB textures, "
                "%.0f MB resident",
                n / seconds, percentile(work_ms_, 0.5), percentile(work_ms_, kNinetieth),
                *std::ranges::max_element(work_ms_), (cpu_ms() - cpu_since_) / n, quads_ / n, screens_ / n,
                100 * redrawn_ / n, double(s.texture_bytes) / kMegabyte, double(resident_bytes()) / kMegabyte);
  out_ << line << std::endl;
  // The next period starts at this frame's time, so no time between two summaries is left
  // uncounted.
  since_ = now;
  cpu_since_ = cpu_ms();
  work_ms_.clear();
  quads_ = screens_ = redrawn_ = 0;
}

std::ostream& StatsProbe::out() { return std::cerr; }

}  // namespace lullabo
