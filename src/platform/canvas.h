// What a backend draws with, and the walk of the display tree that feeds it.
// The tree knows nothing of textures: a canvas turns art and text into pixels.
#pragma once

#include <memory>
#include <optional>

#include "platform/art.h"
#include "platform/display_object.h"
#include "platform/geometry.h"
#include "platform/mask.h"

namespace lullabo {

class TextField;

class Canvas {
 public:
  virtual ~Canvas() = default;
  // `to_screen` maps the art's own coordinates to screen pixels; `alpha` is the
  // product of the opacities down the tree.
  virtual void draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) = 0;
  virtual void draw_text(const TextField& text, const Matrix& to_screen, double alpha) = 0;
  // Restricts drawing to a screen rectangle (a mask's bounds); nullopt lifts it.
  virtual void set_clip(const std::optional<Rect>& screen_rect) = 0;
  // What is drawn from here to the matching end_mask() shows only where the
  // pieces draw. It all lies within `area` (screen pixels, inside the clip in
  // force), which bounds what masking it costs. Masks nest.
  virtual void begin_mask(const std::vector<MaskPiece>& pieces, const Rect& area) = 0;
  virtual void end_mask() = 0;
};

// Draws every visible object under `root` in stacking order. Masks are not
// drawn; a masked object shows only where its mask draws: a mask that is one
// upright rectangle clips, any other shape masks.
void draw_tree(const DisplayObject& root, Canvas& canvas);

}  // namespace lullabo
