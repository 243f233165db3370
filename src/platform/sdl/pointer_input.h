// Turns SDL's mouse and touch events into the stage's press, move and release
// of the first finger. SDL makes mouse events from touches (and on some
// systems touches from the mouse); those copies are dropped so that one
// touch is one tap. While one pointer is down, every other is ignored.
#pragma once

#include <SDL.h>

#include <functional>
#include <utility>

#include "platform/stage.h"

namespace lullabo {

class PointerInput {
 public:
  // Mouse positions arrive in the window's pixels and go through `to_screen`;
  // touch positions arrive as fractions of the window and are scaled to the
  // stage, which fills the window.
  using Mapping = std::function<Point(Point)>;
  explicit PointerInput(
      Stage& stage, Mapping to_screen = [](Point p) { return p; })
      : stage_(stage), to_screen_(std::move(to_screen)) {}
  // True when the event was pointer input.
  bool handle(const SDL_Event& e);

 private:
  enum class Source { kNone, kMouse, kTouch };
  Point from_touch(const SDL_TouchFingerEvent& f) const {
    return {double(f.x) * stage_.width(), double(f.y) * stage_.height()};
  }

  Point from_mouse(int x, int y) const { return to_screen_({double(x), double(y)}); }

  Stage& stage_;
  Mapping to_screen_;
  Source down_ = Source::kNone;
  SDL_FingerID finger_ = 0;
};

}  // namespace lullabo
