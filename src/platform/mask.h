// What a mask object amounts to: the arts drawn under it, each with its
// transform to the screen. The canvas draws a masked object only where these
// draw, and the hit test lets a tap through only there, so the two agree.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/art.h"
#include "platform/display_object.h"
#include "platform/geometry.h"

namespace lullabo {

struct MaskPiece {
  std::shared_ptr<const Art> art;
  Matrix to_screen;
};

// The visible arts under `mask` (its own visibility and every opacity do not
// count: a mask is a shape, never drawn itself). Text under a mask masks nothing.
std::vector<MaskPiece> mask_pieces(const DisplayObject& mask);
// The screen rectangle the pieces lie in.
Rect pieces_bounds(const std::vector<MaskPiece>& pieces);
// The rectangle the pieces amount to when they are one upright art that
// fills its bounds: then clipping to it is the whole mask.
std::optional<Rect> mask_rect(const std::vector<MaskPiece>& pieces);
// Whether the mask draws at a screen point.
bool mask_covers(const DisplayObject& mask, Point screen);

}  // namespace lullabo
