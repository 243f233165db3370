// What changed between two frames. The screen is cut into square cells; a
// cell's pixels follow from the quads that touch it, in their order, so a
// cell whose list of quads (texture, place, colour, clip) is the same as last
// frame's shows the same pixels and need not be drawn again. The changed cells
// are joined into few rectangles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/frame_quad.h"

namespace lullabo {

class DirtyRegion {
 public:
  // Cells in pixels: smaller cells redraw less, and cost more to hash.
  static constexpr int kCellSide = 32;
  // A quad may touch pixels this far beyond its exact extent (rounding, filtering).
  static constexpr double kReachPixels = 1;

  // The rectangles of `screen` where this frame's `quads` draw other pixels than
  // the last frame's did; the whole screen for the first frame, after a change
  // of size or after invalidate().
  std::vector<Rect> update(const std::vector<FrameQuad>& quads, const Rect& screen);
  // The next update() gives the whole screen (the kept frame was lost).
  void invalidate() { previous_.clear(); }

 private:
  int cols_ = 0, rows_ = 0;
  std::vector<std::uint64_t> previous_;  // each cell's hash, row by row
};

}  // namespace lullabo
