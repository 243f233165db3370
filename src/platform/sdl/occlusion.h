// Leaving out what a frame would draw in vain: the fully transparent tiles of
// an art's texture, and tiles that opaque tiles drawn later hide. The frame's
// quads are gathered first; the walk from the top down marks the screen cells
// that opaque, unrotated tiles cover completely, and a tile whose extent lies
// in covered cells is not drawn. What is drawn is exactly what would show.
// Quads drawn through a shaped mask may be hidden, but hide nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/frame_quad.h"

namespace lullabo {

// A texture cut into square tiles, each empty, partly drawn or opaque.
struct TileGrid {
  static constexpr int kTileSide = 16;  // texels: finer tiles hide more, and cost more to walk
  enum State : std::uint8_t { kEmpty, kPartial, kOpaque };

  int cols = 0, rows = 0;
  std::vector<std::uint8_t> state;  // row by row

  // Of straight-alpha ARGB pixels, `width` a row.
  static TileGrid of(const std::vector<std::uint32_t>& pixels, int width, int height);
};

// For each quad, the parts that show on `screen`; only those within `within`
// when that is given (the parts of a turned quad may reach beyond it).
std::vector<std::vector<TexelRect>> visible_parts(const std::vector<FrameQuad>& quads, const Rect& screen,
                                                  const std::vector<Rect>& within = {});

}  // namespace lullabo
