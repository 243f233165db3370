// What both backends draw shots and frame statistics with: the CPU painter on
// an offscreen pixel buffer, written as PNG.
#pragma once

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/display_object.h"
#include "platform/event_loop.h"
#include "platform/sdl/frame_stats.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {

// Draws the screen as a window without a GPU does, with the CPU painter (art
// that turns is smooth at its edges), and writes it as PNG.
class ShotWriter {
 public:
  explicit ShotWriter(Size screen) : screen_(screen) {}
  // Draws `root`, and writes it to `file` unless that is empty; "" or why it could not.
  std::string shot(const DisplayObject& root, const std::string& file) {
    canvas()->draw(root);
    return file.empty() ? "" : target_->save_png(file);
  }
  // The canvas of the offscreen pixels, made at the first need.
  SdlCanvas* canvas() {
    if (!target_) {
      target_ = std::make_unique<CpuOffscreen>(screen_);
      canvas_ = std::make_unique<SdlCanvas>(target_->painter());
    }
    return canvas_.get();
  }

 private:
  Size screen_;
  std::unique_ptr<CpuOffscreen> target_;
  std::unique_ptr<SdlCanvas> canvas_;
};

// --stats: times the drawing of each frame (the canvas's walk and draw, the
// present, the uploads after it) and reports.
class StatsProbe {
 public:
  StatsProbe(bool wanted, const EventLoop& loop) : wanted_(wanted), loop_(loop) {}
  bool wanted() const { return wanted_; }
  template <class Draw>
  void frame(const SdlCanvas& canvas, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    if (!wanted_) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!stats_) stats_.emplace(canvas, std::cerr, loop_.now());
    stats_->frame(ms, loop_.now());
  }

 private:
  bool wanted_;
  const EventLoop& loop_;
  std::optional<FrameStats> stats_;
};

}  // namespace lullabo
