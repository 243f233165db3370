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
    painter_.set_target(nullptr);  // the output is the window's, not a texture's
    const Size out = painter_.output();
    const int w = int(std::ceil(screen.width)), h = int(std::ceil(screen.height));
    const Size last = last_size_;
    last_size_ = {w, h};
    // A window drawn smaller than the screen (a GPU window shrunk to fit the
    // desktop) shows the frame scaled: it is kept at the screen's size in a
    // texture, drawn there pixel for pixel, and that is copied scaled.
    const bool scaled = out.width != w || out.height != h;
    // The target holds the last frame from the second frame of this size on.
    if (!scaled && (back_buffer_age == 1 || back_buffer_age == kFreshTarget)) {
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
      dirty_.invalidate();
    }
    // Copied pixel for pixel, or filtered where it is scaled.
    painter_.set_filtered(kept_, scaled);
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
