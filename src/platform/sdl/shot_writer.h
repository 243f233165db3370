// What both backends draw shots with: the SDL software renderer on an
// offscreen surface, written as PNG; and, for --stats, the frame probe.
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

// Draws the screen with the software renderer, and writes it as PNG.
class ShotWriter {
 public:
  explicit ShotWriter(Size screen) : screen_(screen) {}
  // Draws `root`, and writes it to `file` unless that is empty; "" or why it could not.
  std::string shot(const DisplayObject& root, const std::string& file) {
    SdlCanvas* c = canvas();
    if (!c) return std::string("no offscreen surface: ") + SDL_GetError();
    c->draw(root);
    SDL_RenderFlush(target_->renderer());
    return file.empty() ? "" : target_->save_png(file);
  }
  // The canvas of the offscreen surface, made at the first need; nullptr if there can be none.
  SdlCanvas* canvas() {
    if (!target_) {
      target_ = Offscreen::create(screen_);
      if (!target_) return nullptr;
      canvas_ = std::make_unique<SdlCanvas>(target_->renderer());
    }
    return canvas_.get();
  }

 private:
  Size screen_;
  std::unique_ptr<Offscreen> target_;
  std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace lullabo
