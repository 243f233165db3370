/*
 * Flattens a mask object into the arts beneath it and answers geometric questions about them. The
 * bounds and the single-rectangle shortcut read a piece list already made, while the point test
 * builds a fresh one on each call.
 */
#include "platform/mask.h"

#include <algorithm>

#include "platform/graphic.h"

namespace lullabo {
namespace {

void collect(const DisplayObject& o, const Matrix& to_screen, std::vector<MaskPiece>& out) {
  if (const Container* c = o.as_container()) {
    for (int i = 0; i < c->num_children(); ++i) {
      const DisplayObject& child = *c->child_at(i);
      if (child.visible()) collect(child, to_screen * child.matrix(), out);
    }
  } else if (const auto* g = dynamic_cast<const Graphic*>(&o)) {
    out.push_back({g->art_ptr(), to_screen});
  }
}

}  // namespace

std::vector<MaskPiece> mask_pieces(const DisplayObject& mask) {
  std::vector<MaskPiece> out;
  collect(mask, mask.transform_to(nullptr), out);
  return out;
}

Rect pieces_bounds(const std::vector<MaskPiece>& pieces) {
  Rect out;
  for (const MaskPiece& p : pieces) out = out.unite(p.to_screen.apply(p.art->bounds()));
  return out;
}

std::optional<Rect> mask_rect(const std::vector<MaskPiece>& pieces) {
  if (pieces.size() != 1) return std::nullopt;
  const MaskPiece& p = pieces.front();
  // With b and c both zero there is no rotation or skew, so the transformed rectangle is exact; a
  // quarter turn is turned down too, as its b and c are not zero.
  const bool upright = p.to_screen.b == 0 && p.to_screen.c == 0;
  if (!upright || !p.art->fills_bounds()) return std::nullopt;
  return p.to_screen.apply(p.art->bounds());
}

bool mask_covers(const DisplayObject& mask, Point screen) {
  const std::vector<MaskPiece> pieces = mask_pieces(mask);
  // The inverse brings the screen point into each art's own coordinates; no pieces give false.
  return std::any_of(pieces.begin(), pieces.end(),
                     [&](const MaskPiece& p) { return p.art->covers(p.to_screen.inverse().apply(screen)); });
}

}  // namespace lullabo
