/*
 * A small state machine over down_: a press is accepted only from kNone, and moves and the release
 * pass only from the source that made it, which for touch also means the finger in finger_.
 */
#include "platform/sdl/pointer_input.h"

namespace lullabo {

// The result tells the kind of event, not whether the stage heard of it: a dropped copy or an
// ignored second pointer returns true as well.
bool PointerInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (down_ != Source::kNone) return true;
      down_ = Source::kMouse;
      stage_.press(from_mouse(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && down_ == Source::kMouse)
        stage_.move(from_mouse(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (down_ != Source::kMouse) return true;
      down_ = Source::kNone;
      stage_.release(from_mouse(e.button.x, e.button.y));
      return true;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || down_ != Source::kNone) return true;
      down_ = Source::kTouch;
      finger_ = e.tfinger.fingerId;
      stage_.press(from_touch(e.tfinger));
      return true;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && down_ == Source::kTouch && e.tfinger.fingerId == finger_)
        stage_.move(from_touch(e.tfinger));
      return true;
    case SDL_FINGERUP:
      // Lifting another finger must leave down_ as it is, or the press would end while the first
      // finger still rests on the screen.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || down_ != Source::kTouch || e.tfinger.fingerId != finger_)
        return true;
      down_ = Source::kNone;
      stage_.release(from_touch(e.tfinger));
      return true;
    default: return false;
  }
}

}  // namespace lullabo
