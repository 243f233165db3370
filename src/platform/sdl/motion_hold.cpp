/*
 * Compares each quad with the one at the same index in the frame last drawn, and puts the old
 * placements back only if the whole frame passes. A held frame leaves drawn_ alone, so slow drift
 * adds up against the drawn place: at 0.3 pixels a frame, three frames are held and the fourth,
 * 1.2 pixels away, is drawn.
 */
#include "platform/sdl/motion_hold.h"

#include <cmath>

namespace lullabo {
namespace {

bool same_colour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool same_clip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

// Whether `now` is `then` moved less than kHoldPixels at each corner of its quad.
bool near(const FrameQuad& now, const FrameQuad& then) {
  if (now.texture_id != then.texture_id || now.texture != then.texture || now.mask_group != then.mask_group ||
      !same_colour(now.color, then.color) || !same_clip(now.clip, then.clip))
    return false;
  const Rect& a = now.local;
  const Rect& b = then.local;
  if (a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height) return false;
  for (const Point corner :
       {Point{a.x, a.y}, Point{a.right(), a.y}, Point{a.right(), a.bottom()}, Point{a.x, a.bottom()}}) {
    // Each corner is tested because a turn or a stretch can leave one corner still while another
    // moves.
    const Point p = now.to_screen.apply(corner), q = then.to_screen.apply(corner);
    if (std::hypot(p.x - q.x, p.y - q.y) >= MotionHold::kHoldPixels) return false;
  }
  return true;
}

}  // namespace

bool MotionHold::apply(std::vector<FrameQuad>& quads) {
  bool held = quads.size() == drawn_.size();
  for (std::size_t i = 0; held && i < quads.size(); ++i) held = near(quads[i], drawn_[i]);
  if (held) {
    for (std::size_t i = 0; i < quads.size(); ++i) quads[i].to_screen = drawn_[i].to_screen;
  } else {
    drawn_ = quads;
  }
  return held;
}

}  // namespace lullabo
