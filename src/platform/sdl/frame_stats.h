// What `--stats` prints every few seconds of a run: frames a second, the work
// of a frame (median, 90th percentile and longest), the processor time of the
// whole process a frame (every thread, the GL driver's included), the quads
// the canvas drew, the area they covered in screens, the share of the screen
// drawn again (the rest kept from the frame before), the bytes of its
// textures and the process's resident size. A frame whose work took more than
// one frame period, or that had to rasterise art or render text (art not made
// before it was shown), gets a line of its own at once: when it came, its work
// and where it went (the event thread's events, timers and tick since the
// frame before; the drawing; the showing), what it made, what it drew and how
// long after the frame before it came. So does, whatever its work, the first
// frame after a tap (a finger or the mouse lifted: the frame that answers it)
// and the first frame of a scene file just shown (a song's first frame).
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/process_usage.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {

// Moments whose next frame gets a line of its own.
enum class Moment { kTap = 1, kSceneFile = 2 };

// Where a frame's work went, in ms of the event thread.
struct FrameWork {
  double events_ms = 0;   // since the frame before, not waiting: input, timers, the tick's clips and listeners
  double draw_ms = 0;     // the canvas's walk and drawing
  double present_ms = 0;  // showing the frame, and handing in what was made for it elsewhere
  double total() const { return events_ms + draw_ms + present_ms; }
};

class FrameStats {
 public:
  static constexpr double kReportEverySeconds = 5;
  // A frame whose work takes longer than this gets a line of its own: the
  // next frame cannot come in time.
  static constexpr double kFramePeriodMs = 1000.0 / 24;

  FrameStats(const SdlCanvas& canvas, std::ostream& out, Micros start);
  // A frame was drawn at loop time `now` after `work`; prints a line when one is due.
  void frame(const FrameWork& work, Micros now);
  // The next frame gets a line, saying it is the first after `m`.
  void moment(Moment m) { moments_ |= int(m); }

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
  int moments_ = 0;
};

// --stats in a run: times each frame's parts on the event thread (and the
// event thread's work between frames, less what the caller says it spent
// waiting) and hands them to FrameStats. Without --stats it only draws.
class StatsProbe {
 public:
  StatsProbe(bool wanted, const EventLoop& loop) : wanted_(wanted), loop_(loop) {}
  bool wanted() const { return wanted_; }
  // The event thread waited this long for events (not work).
  void waited(std::chrono::steady_clock::duration d) { waited_ += d; }
  // The frame after gets a line, saying it is the first after `m`.
  void moment(Moment m) { moments_ |= int(m); }
  // Runs `draw`, then `show`, timing both.
  template <class Draw, class Show>
  void frame(const SdlCanvas& canvas, Draw draw, Show show) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    draw();
    const auto drawn = Clock::now();
    show();
    if (!wanted_) return;
    const auto end = Clock::now();
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    FrameWork work;
    work.events_ms = last_end_ ? std::max(0.0, ms(start - *last_end_ - waited_)) : 0;
    work.draw_ms = ms(drawn - start);
    work.present_ms = ms(end - drawn);
    last_end_ = end;
    waited_ = {};
    if (!stats_) stats_.emplace(canvas, out(), loop_.now());
    for (const Moment m : {Moment::kTap, Moment::kSceneFile})
      if (moments_ & int(m)) stats_->moment(m);
    moments_ = 0;
    stats_->frame(work, loop_.now());
  }

 private:
  static std::ostream& out();
  bool wanted_;
  const EventLoop& loop_;
  std::optional<FrameStats> stats_;
  std::optional<std::chrono::steady_clock::time_point> last_end_;
  std::chrono::steady_clock::duration waited_{};
  int moments_ = 0;
};

}  // namespace lullabo
