// Turns SDL's mouse and touch events into the stage's press, move and release
// of the first finger. SDL makes mouse events from touches (and on some
// systems touches from the mouse); those copies are dropped so that one
// touch is one tap. While one pointer is down, every other is ignored.
#pragma once

#include <SDL.h>

#include "platform/stage.h"

namespace lullabo {

class PointerInput {
 public:
  // Touch positions arrive as fractions of the window; they are scaled to the
  // stage, which fills the window.
  explicit PointerInput(Stage& stage) : stage_(stage) {}
  // True when the event was pointer input.
  bool handle(const SDL_Event& e);

 private:
  enum class Source { kNone, kMouse, kTouch };
  Point from_touch(const SDL_TouchFingerEvent& f) const {
    return {double(f.x) * stage_.width(), double(f.y) * stage_.height()};
  }

  Stage& stage_;
  Source down_ = Source::kNone;
  SDL_FingerID finger_ = 0;
};

}  // namespace lullabo
