// How much of a frame is drawn again. Painters that cull keep the last frame:
// in the target itself where the back buffer still holds it (age 1) and is
// drawn pixel for pixel, else in a texture of the screen's size that is
// copied to the target (scaled, where the target is smaller or larger). A frame drawn over a kept one is drawn again only in
// the cells where something changed (DirtyRegion); any other frame is drawn whole.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/dirty_region.h"
#include "platform/sdl/frame_quad.h"
#include "platform/sdl/painter.h"

namespace lullabo {

class RedrawPolicy {
 public:
  // Where the last frame is kept, if anywhere.
  enum class Kept { kNowhere, kTarget, kTexture };
  // A back buffer age for a target that holds nothing yet but keeps what is
  // drawn on it from now on (a window's new surface): drawn whole, in place.
  static constexpr int kFreshTarget = -1;

  explicit RedrawPolicy(Painter& painter) : painter_(painter) {}
  ~RedrawPolicy();
  RedrawPolicy(const RedrawPolicy&) = delete;
  RedrawPolicy& operator=(const RedrawPolicy&) = delete;

  // Before a frame is walked: makes the kept frame the painter's target (a
  // texture made anew at the screen's size if need be) and says where the
  // last frame is kept. `back_buffer_age` 1: the target still holds it;
  // kFreshTarget: it will from the next frame on.
  Kept begin(const Rect& screen, int back_buffer_age);
  // After the walk: where to draw the frame of `quads`. Over a kept frame
  // (`kept`) the cells that changed since the last; else the whole screen.
  const std::vector<Rect>& regions(const std::vector<FrameQuad>& quads, bool kept);
  // After drawing: a frame kept in a texture goes to the target.
  void present();

  // Where the target changed in the last frame drawn (all of it unless kept there).
  const std::vector<Rect>& changed() const { return changed_; }
  // The share of the screen drawn again in the last frame (1: all of it).
  double redrawn() const { return redrawn_; }

 private:
  Painter& painter_;
  Rect screen_;
  PaintTexture* kept_ = nullptr;  // the last frame, when a texture keeps it
  int kept_width_ = 0, kept_height_ = 0;
  DirtyRegion dirty_;
  Kept kept_in_ = Kept::kNowhere;  // where the last frame was kept
  Size last_size_;                 // the size the last frame was drawn at
  std::vector<Rect> changed_;      // where the last frame changed the target
  double redrawn_ = 1;
};

}  // namespace lullabo
