// What both backends draw shots with: the CPU painter on an offscreen pixel
// buffer, written as PNG; and, for --stats, the frame probe.
#pragma once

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

}  // namespace lullabo
