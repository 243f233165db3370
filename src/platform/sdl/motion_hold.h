// Sub-pixel motion is not drawn. A frame in which every quad is where it was
// drawn last, or less than a pixel away at each corner, with the same
// texture, colour, clip and mask, shows nothing a viewer would see move: its
// quads take the places they were drawn at, so that the changed cells are
// none and nothing is drawn. Once anything moves a whole pixel, or anything
// comes, goes or changes otherwise, the frame is drawn as it is, and becomes
// the one the next frames are held to. Slow motion (a nodding face, a
// drifting cloud) is drawn every few frames instead of every frame, never
// more than a pixel from where it should be.
#pragma once

#include <vector>

#include "platform/sdl/frame_quad.h"

namespace lullabo {

class MotionHold {
 public:
  static constexpr double kHoldPixels = 1;

  // Holds `quads` to the frame drawn last if nothing in them moved a whole
  // pixel; true if it did. Otherwise they are the frame drawn, to hold the next ones to.
  bool apply(std::vector<FrameQuad>& quads);
  // The next frame is drawn as it is (the kept frame was lost).
  void reset() { drawn_.clear(); }

 private:
  std::vector<FrameQuad> drawn_;
};

}  // namespace lullabo
