#include "platform/sdl/redraw_policy.h"

#include <cmath>

namespace lullabo {

RedrawPolicy::~RedrawPolicy() {
  painter_.set_target(nullptr);
  painter_.destroy(kept_);
}

RedrawPolicy::Kept RedrawPolicy::begin(const Rect& screen, int back_buffer_age) {
  screen_ = screen;
  const Kept kept_in = [&] {
    const Size out = painter_.output();
    const int w = int(std::ceil(screen.width)), h = int(std::ceil(screen.height));
    // Kept only where the frame is drawn pixel for pixel: a scaled window draws at its own size.
    const Size last = last_size_;
    last_size_ = {w, h};
    if (out.width != w || out.height != h) return Kept::kNowhere;
    // The target holds the last frame from the second frame of this size on.
    if (back_buffer_age == 1 || back_buffer_age == kFreshTarget) {
      // The target keeps the frame itself: a kept texture made for an earlier frame can go.
      painter_.destroy(kept_);
      kept_ = nullptr;
      const bool holds = back_buffer_age == 1 && last.width == w && last.height == h;
      return holds ? Kept::kTarget : Kept::kNowhere;
    }
    if (!painter_.capabilities().targets) return Kept::kNowhere;
    if (!kept_ || kept_width_ != w || kept_height_ != h) {
      painter_.destroy(kept_);
      kept_ = painter_.layer(w, h);
      if (!kept_) return Kept::kNowhere;
      kept_width_ = w, kept_height_ = h;
      painter_.set_blend(kept_, Painter::Blend::kReplace);
      painter_.set_filtered(kept_, false);
      dirty_.invalidate();
    }
    return painter_.set_target(kept_) ? Kept::kTexture : Kept::kNowhere;
  }();
  if (kept_in != kept_in_) dirty_.invalidate();
  kept_in_ = kept_in;
  return kept_in;
}

const std::vector<Rect>& RedrawPolicy::regions(const std::vector<FrameQuad>& quads, bool kept) {
  if (!kept) {
    dirty_.invalidate();
    changed_ = {screen_};
    redrawn_ = 1;
    return changed_;
  }
  changed_ = dirty_.update(quads, screen_);
  double area = 0;
  for (const Rect& r : changed_) area += r.width * r.height;
  redrawn_ = screen_.width > 0 && screen_.height > 0 ? area / (screen_.width * screen_.height) : 0;
  return changed_;
}

void RedrawPolicy::present() {
  if (kept_in_ != Kept::kTexture) return;
  painter_.set_target(nullptr);
  painter_.set_clip(nullptr);
  const SDL_Rect all{0, 0, kept_width_, kept_height_};
  painter_.copy(kept_, all, all);
}

}  // namespace lullabo
