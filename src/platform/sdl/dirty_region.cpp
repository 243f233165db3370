/*
 * Finds what to draw again by folding the quads that reach each cell into one hash per cell and
 * comparing these with the hashes kept from the last call. key_of() turns a quad into one number,
 * and update() mixes that number into the cells under it in drawing order. Differing cells are
 * joined along a row and then downwards. The new hashes replace the kept ones at the end, so a
 * call is always measured against the call before it.
 */
#include "platform/sdl/dirty_region.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace lullabo {
namespace {

constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ull;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  // The shifted terms make the result depend on order, so the same two quads stacked the other way
  // round change the cell.
  h ^= v + kSeed + (h << 6) + (h >> 2);
  return h * 0xBF58476D1CE4E5B9ull;
}

std::uint64_t mix(std::uint64_t h, double v) { return mix(h, std::bit_cast<std::uint64_t>(v)); }

std::uint64_t key_of(const FrameQuad& q) {
  std::uint64_t h = mix(kSeed, q.texture_id);
  // The height is narrowed to 32 unsigned bits so that it cannot spill into the width's half.
  h = mix(h, std::uint64_t(q.texture_width) << 32 | std::uint32_t(q.texture_height));
  for (double v : {q.local.x, q.local.y, q.local.width, q.local.height, q.to_screen.a, q.to_screen.b, q.to_screen.c,
                   q.to_screen.d, q.to_screen.tx, q.to_screen.ty})
    h = mix(h, v);
  h = mix(h,
          std::uint64_t(q.color.r) << 24 | std::uint64_t(q.color.g) << 16 | std::uint64_t(q.color.b) << 8 | q.color.a);
  if (q.clip)
    for (double v : {q.clip->x, q.clip->y, q.clip->width, q.clip->height}) h = mix(h, v);
  return h;
}

}  // namespace

std::vector<Rect> DirtyRegion::update(const std::vector<FrameQuad>& quads, const Rect& screen) {
  const int cols = std::max(1, int(std::ceil(screen.width / kCellSide)));
  const int rows = std::max(1, int(std::ceil(screen.height / kCellSide)));
  std::vector<std::uint64_t> cells(size_t(cols) * rows, kSeed);
  for (const FrameQuad& q : quads) {
    const Rect visible = q.clip ? q.clip->intersect(screen) : screen;
    const Rect e = q.to_screen.apply(q.local).intersect(visible);
    // A quad clipped away entirely leaves no trace in the hashes, so its moves out of sight cause
    // no redraw.
    if (e.empty) continue;
    const std::uint64_t k = key_of(q);
    // With cells of 32 and a reach of 1, a quad from x 33 to 63 is taken as 32 to 64 and so marks
    // columns 1 and 2.
    const int x0 = std::max(0, int(std::floor((e.x - kReachPixels) / kCellSide)));
    const int y0 = std::max(0, int(std::floor((e.y - kReachPixels) / kCellSide)));
    const int x1 = std::min(cols - 1, int(std::floor((e.right() + kReachPixels) / kCellSide)));
    const int y1 = std::min(rows - 1, int(std::floor((e.bottom() + kReachPixels) / kCellSide)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) cells[size_t(y) * cols + x] = mix(cells[size_t(y) * cols + x], k);
  }
  // The grid has at least one cell, so a cleared `previous_` differs in size and marks everything
  // changed; this also keeps `changed` from indexing past its end.
  const bool all = cols != cols_ || rows != rows_ || previous_.size() != cells.size();
  // Changed cells side by side in a row become one run; runs of the same
  // span one above the other become one rectangle.
  std::vector<Rect> out;
  std::vector<size_t> open;  // indices in `out` of rectangles that end at the row above
  for (int y = 0; y < rows; ++y) {
    std::vector<size_t> now_open;
    for (int x = 0; x < cols;) {
      const auto changed = [&](int cx) {
        const size_t i = size_t(y) * cols + cx;
        return all || cells[i] != previous_[i];
      };
      if (!changed(x)) {
        ++x;
        continue;
      }
      int end = x;
      while (end < cols && changed(end)) ++end;
      // The last column and row may stick out of the screen: at a width of 100 the fourth column
      // is cut to 4 pixels.
      const Rect run = Rect::from(x * kCellSide, y * kCellSide, (end - x) * kCellSide, kCellSide).intersect(screen);
      // Exact comparison works because equal spans are computed from the same cell numbers.
      auto above = std::ranges::find_if(open, [&](size_t i) { return out[i].x == run.x && out[i].width == run.width; });
      if (above != open.end()) {
        out[*above].height = run.bottom() - out[*above].y;
        now_open.push_back(*above);
      } else {
        now_open.push_back(out.size());
        out.push_back(run);
      }
      x = end;
    }
    // Rectangles that this row did not lengthen drop out here, so a later run below a gap starts a
    // new one.
    open = std::move(now_open);
  }
  cols_ = cols, rows_ = rows;
  previous_ = std::move(cells);
  return out;
}

}  // namespace lullabo
