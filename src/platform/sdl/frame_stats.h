// What `--stats` prints every few seconds of a run: frames a second, the work
// of a frame (median, 90th percentile and longest), the processor time of the
// whole process a frame (every thread, the GL driver's included), the quads
// the canvas drew, the area they covered in screens, the share of the screen
// drawn again (the rest kept from the frame before), the bytes of its
// textures and the process's resident size. A frame that had to rasterise art
// or render text (art not made before it was shown), or that came long after
// the one before, gets a line of its own at once: when it came, its work, what
// it made and how long after the frame before.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/process_usage.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {

class FrameStats {
 public:
  static constexpr double kReportEverySeconds = 5;
  // A frame that comes this long after the one before gets a line of its own
  // (a little more than the window's redraw of a still screen, every 100 ms).
  static constexpr double kLateFrameMs = 150;

  FrameStats(const SdlCanvas& canvas, std::ostream& out, Micros start);
  // A frame was drawn at loop time `now` after `work_ms` of work; prints a line when one is due.
  void frame(double work_ms, Micros now);

 private:
  const SdlCanvas& canvas_;
  std::ostream& out_;
  Micros since_;
  double cpu_since_;
  std::vector<double> work_ms_;
  double quads_ = 0, screens_ = 0, redrawn_ = 0;
  Micros start_;
  std::optional<Micros> last_frame_;
  SdlCanvas::Stats last_;
};

}  // namespace lullabo
