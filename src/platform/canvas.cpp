/*
 * Walks the display tree depth first, multiplying matrices and opacities on the way down, and
 * hands art and text to the canvas. Walk keeps the clip in force, which each masked object narrows
 * for its own subtree and then puts back.
 */
#include "platform/canvas.h"

#include "platform/graphic.h"
#include "platform/text_field.h"

namespace lullabo {
namespace {

struct Walk {
  Canvas& canvas;
  std::optional<Rect> clip;

  void draw(const DisplayObject& o, const Matrix& parent, double parent_alpha) {
    if (!o.visible() || o.is_mask()) return;
    const double alpha = parent_alpha * o.alpha();
    if (alpha <= 0) return;
    const std::optional<Rect> outer = clip;
    const DisplayObject* mask = o.mask();
    bool shaped = false;
    if (mask) {
      const std::vector<MaskPiece> pieces = mask_pieces(*mask);
      const std::optional<Rect> rect = mask_rect(pieces);
      const Rect r = rect ? *rect : pieces_bounds(pieces);
      // Nested masks can only narrow the clip.
      clip = clip ? clip->intersect(r) : r;
      // A shape costs what the masked object covers of it, no more.
      const Rect area = rect ? *clip : clip->intersect(o.bounds_in(nullptr));
      if (area.empty) {
        // The canvas has not been given the new clip yet, so restoring the field is enough.
        clip = outer;
        return;
      }
      canvas.set_clip(clip);
      if (!rect) {
        canvas.begin_mask(pieces, area);
        shaped = true;
      }
    }
    const Matrix m = parent * o.matrix();
    if (const Container* c = o.as_container()) {
      for (int i = 0; i < c->num_children(); ++i) draw(*c->child_at(i), m, alpha);
    } else if (const auto* g = dynamic_cast<const Graphic*>(&o)) {
      canvas.draw_art(g->art_ptr(), m, alpha);
    } else if (const auto* t = dynamic_cast<const TextField*>(&o)) {
      canvas.draw_text(*t, m, alpha);
    }
    // Closes the mask while its own clip is still set, in the reverse order of the opening.
    if (shaped) canvas.end_mask();
    if (mask) {
      clip = outer;
      canvas.set_clip(clip);
    }
  }
};

}  // namespace

void draw_tree(const DisplayObject& root, Canvas& canvas) {
  Walk walk{canvas, std::nullopt};
  canvas.set_clip(std::nullopt);
  walk.draw(root, Matrix{}, 1.0);
}

}  // namespace lullabo
