#include "platform/sdl/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace lullabo {
namespace {

// Screen cells whose coverage is tracked, in pixels.
constexpr int kCellSide = 16;
// A pixel is drawn opaque only if every texel that filtering may blend into it
// is: texels this far round the pixel's own (and a pixel more for rounding).
constexpr double kFilterReachTexels = 1;
constexpr double kEdgePixels = 1;
// The tiles looked at under a rectangle reach this far beyond it on the screen (a tile or two).
constexpr double kReachAround = 32;

class Coverage {
 public:
  explicit Coverage(const Rect& screen)
      : cols_(std::max(1, int(std::ceil(screen.width / kCellSide)))),
        rows_(std::max(1, int(std::ceil(screen.height / kCellSide)))),
        covered_(size_t(cols_) * rows_, false) {}

  // Whether every cell that `r` touches is covered.
  bool hides(const Rect& r) const {
    if (!any_) return false;
    const int x0 = std::max(0, int(std::floor(r.x / kCellSide))), y0 = std::max(0, int(std::floor(r.y / kCellSide)));
    const int x1 = std::min(cols_ - 1, int(std::ceil(r.right() / kCellSide)) - 1);
    const int y1 = std::min(rows_ - 1, int(std::ceil(r.bottom() / kCellSide)) - 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (!covered_[size_t(y) * cols_ + x]) return false;
    return true;
  }
  // Marks every cell inside `within` for which `opaque` (given the cell's rectangle) holds.
  template <class Opaque>
  void cover(const Rect& within, Opaque opaque) {
    if (within.empty) return;
    const int x0 = std::max(0, int(std::floor(within.x / kCellSide)));
    const int y0 = std::max(0, int(std::floor(within.y / kCellSide)));
    const int x1 = std::min(cols_, int(std::ceil(within.right() / kCellSide)));
    const int y1 = std::min(rows_, int(std::ceil(within.bottom() / kCellSide)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const size_t i = size_t(y) * cols_ + x;
        if (!covered_[i] && opaque(Rect::from(x * kCellSide, y * kCellSide, kCellSide, kCellSide)))
          covered_[i] = any_ = true;
      }
  }

 private:
  int cols_, rows_;
  std::vector<bool> covered_;
  bool any_ = false;  // whether any cell is covered
};

// A tile's rectangle on the screen, clipped to `visible` (empty if outside):
// as Matrix::apply(Rect) and Rect::intersect give it, inline.
inline Rect tile_on_screen(const Matrix& m, bool upright, const Rect& local, const Rect& visible) {
  if (!upright) return m.apply(local).intersect(visible);
  // Upright: two corners make the box.
  const double x0 = m.a * local.x + m.tx, x1 = m.a * local.right() + m.tx;
  const double y0 = m.d * local.y + m.ty, y1 = m.d * local.bottom() + m.ty;
  const double l = std::min(x0, x1), t = std::min(y0, y1);
  const double w = std::max(x0, x1) - l, h = std::max(y0, y1) - t;
  const double il = std::max(l, visible.x), it = std::max(t, visible.y);
  const double ir = std::min(l + w, visible.right()), ib = std::min(t + h, visible.bottom());
  if (ir <= il || ib <= it) return {};
  return Rect::from(il, it, ir - il, ib - it);
}

// Whether every pixel of `cell` (screen) is drawn opaque by the upright quad
// `q`, whose screen-to-local matrix is `from_screen`.
bool opaque_over(const FrameQuad& q, const Matrix& from_screen, const Rect& cell) {
  const Rect local = from_screen.apply(cell);
  const double ux = q.local.width / q.texture_width, uy = q.local.height / q.texture_height;  // units a texel
  const double pixel_x = 1 / std::abs(q.to_screen.a * ux),
               pixel_y = 1 / std::abs(q.to_screen.d * uy);  // texels a pixel
  const double reach_x = kFilterReachTexels + kEdgePixels * pixel_x,
               reach_y = kFilterReachTexels + kEdgePixels * pixel_y;
  const double tx0 = (local.x - q.local.x) / ux - reach_x, tx1 = (local.right() - q.local.x) / ux + reach_x;
  const double ty0 = (local.y - q.local.y) / uy - reach_y, ty1 = (local.bottom() - q.local.y) / uy + reach_y;
  if (tx0 < 0 || ty0 < 0 || tx1 > q.texture_width || ty1 > q.texture_height) return false;
  const int c0 = int(tx0) / TileGrid::kTileSide, c1 = int(std::ceil(tx1) - 1) / TileGrid::kTileSide;
  const int r0 = int(ty0) / TileGrid::kTileSide, r1 = int(std::ceil(ty1) - 1) / TileGrid::kTileSide;
  for (int r = r0; r <= std::min(r1, q.tiles->rows - 1); ++r)
    for (int c = c0; c <= std::min(c1, q.tiles->cols - 1); ++c)
      if (q.tiles->state[size_t(r) * q.tiles->cols + c] != TileGrid::kOpaque) return false;
  return true;
}

// Tiles side by side in a row become one rectangle, and rows of the same
// span one above the other become one: fewer, larger quads for the rasteriser.
// `tiles` come row by row, left to right.
std::vector<TexelRect> merged(std::vector<TexelRect> tiles) {
  std::vector<TexelRect> runs;
  for (const TexelRect& t : tiles) {
    TexelRect* last = runs.empty() ? nullptr : &runs.back();
    if (last && last->y == t.y && last->x + last->width == t.x) last->width += t.width;
    else runs.push_back(t);
  }
  // Only a rectangle that ends where the run's row starts can take it: those
  // of the row above, looked up by their span.
  std::vector<TexelRect> out;
  std::map<std::pair<int, int>, size_t> above_row, this_row;  // (x, width) -> index in `out`
  int row = std::numeric_limits<int>::min();
  for (const TexelRect& r : runs) {
    if (r.y != row) {
      above_row = std::move(this_row);
      this_row.clear();
      row = r.y;
    }
    const auto above = above_row.find({r.x, r.width});
    if (above != above_row.end() && out[above->second].y + out[above->second].height == r.y) {
      out[above->second].height += r.height;
      this_row[{r.x, r.width}] = above->second;
    } else {
      this_row[{r.x, r.width}] = out.size();
      out.push_back(r);
    }
  }
  return out;
}

}  // namespace

TileGrid TileGrid::of(const std::vector<std::uint32_t>& pixels, int width, int height) {
  TileGrid g;
  g.cols = (width + kTileSide - 1) / kTileSide;
  g.rows = (height + kTileSide - 1) / kTileSide;
  g.state.assign(size_t(g.cols) * g.rows, kEmpty);
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.cols; ++c) {
      std::uint32_t lowest = 255, highest = 0;
      for (int y = r * kTileSide; y < std::min(height, (r + 1) * kTileSide); ++y)
        for (int x = c * kTileSide; x < std::min(width, (c + 1) * kTileSide); ++x) {
          const std::uint32_t a = pixels[size_t(y) * width + x] >> 24;
          lowest = std::min(lowest, a), highest = std::max(highest, a);
        }
      g.state[size_t(r) * g.cols + c] = highest == 0 ? kEmpty : lowest == 255 ? kOpaque : kPartial;
    }
  return g;
}

std::vector<std::vector<TexelRect>> visible_parts(const std::vector<FrameQuad>& quads, const Rect& screen,
                                                  const std::vector<Rect>& within) {
  std::vector<std::vector<TexelRect>> parts(quads.size());
  Coverage coverage(screen);
  Rect around;  // what the rectangles span
  for (const Rect& w : within) around = around.unite(w);
  std::vector<std::uint8_t> wanted;  // the tiles of a quad that meet the rectangles
  for (size_t i = quads.size(); i-- > 0;) {
    const FrameQuad& q = quads[i];
    Rect visible = q.clip ? q.clip->intersect(screen) : screen;
    if (!within.empty()) visible = visible.intersect(around);
    if (visible.empty) continue;
    // A quad that meets none of the rectangles draws nothing and hides nothing.
    const Rect extent = q.to_screen.apply(q.local).intersect(visible);
    if (extent.empty) continue;
    if (!within.empty() && std::ranges::none_of(within, [&](const Rect& w) { return !w.intersect(extent).empty; }))
      continue;
    const int cols = q.tiles ? q.tiles->cols : 1, rows = q.tiles ? q.tiles->rows : 1;
    const int side_x = q.tiles ? TileGrid::kTileSide : q.texture_width;
    const int side_y = q.tiles ? TileGrid::kTileSide : q.texture_height;
    // Local units per texel.
    const double ux = q.local.width / std::max(1, q.texture_width), uy = q.local.height / std::max(1, q.texture_height);
    const bool upright = q.to_screen.b == 0 && q.to_screen.c == 0;
    const Matrix from_screen = q.to_screen.inverse();
    // Only the tiles under one of the rectangles are looked at (of a turned
    // quad, those in the box round the rectangle turned into its own coordinates).
    const bool all_tiles = within.empty();
    int row_lo = 0, row_hi = rows, col_lo = 0, col_hi = cols;  // the span of the tiles looked at
    if (!all_tiles) {
      wanted.assign(size_t(cols) * rows, 0);
      row_lo = rows, row_hi = 0, col_lo = cols, col_hi = 0;
      for (const Rect& w : within) {
        const Rect local = from_screen.apply(w);
        const int c0 = std::clamp(int(std::floor((local.x - q.local.x) / ux / side_x)), 0, cols);
        const int c1 = std::clamp(int(std::floor((local.right() - q.local.x) / ux / side_x)) + 1, 0, cols);
        const int r0 = std::clamp(int(std::floor((local.y - q.local.y) / uy / side_y)), 0, rows);
        const int r1 = std::clamp(int(std::floor((local.bottom() - q.local.y) / uy / side_y)) + 1, 0, rows);
        if (r1 <= r0 || c1 <= c0) continue;
        for (int r = r0; r < r1; ++r) std::fill_n(wanted.begin() + size_t(r) * cols + c0, c1 - c0, 1);
        row_lo = std::min(row_lo, r0), row_hi = std::max(row_hi, r1);
        col_lo = std::min(col_lo, c0), col_hi = std::max(col_hi, c1);
      }
    }
    for (int r = row_lo; r < row_hi; ++r)
      for (int c = col_lo; c < col_hi; ++c) {
        if (!all_tiles && !wanted[size_t(r) * cols + c]) continue;
        const std::uint8_t state = q.tiles ? q.tiles->state[size_t(r) * cols + c] : std::uint8_t(TileGrid::kPartial);
        if (state == TileGrid::kEmpty) continue;
        TexelRect t{c * side_x, r * side_y, 0, 0};
        t.width = std::min(side_x, std::max(1, q.texture_width) - t.x);
        t.height = std::min(side_y, std::max(1, q.texture_height) - t.y);
        const Rect local = Rect::from(q.local.x + t.x * ux, q.local.y + t.y * uy, t.width * ux, t.height * uy);
        const Rect on_screen = tile_on_screen(q.to_screen, upright, local, visible);
        if (!on_screen.empty && !coverage.hides(on_screen)) parts[i].push_back(t);
      }
    // What this quad hides, for the quads below it (the bottom one has none).
    if (i > 0 && q.tiles && q.color.a == 255 && upright && q.mask_group < 0 && !parts[i].empty()) {
      const auto opaque = [&](const Rect& cell) {
        return cell.intersect(visible).width == cell.width && cell.intersect(visible).height == cell.height &&
               opaque_over(q, from_screen, cell);
      };
      // Only cells that the tiles looked at below can reach matter: those
      // round the rectangles, not all of a screen-sized background.
      if (within.empty()) coverage.cover(extent, opaque);
      for (const Rect& w : within)
        coverage.cover(extent.intersect(Rect::from(w.x - kReachAround, w.y - kReachAround, w.width + 2 * kReachAround,
                                                   w.height + 2 * kReachAround)),
                       opaque);
    }
  }
  for (auto& p : parts) p = merged(std::move(p));
  return parts;
}

}  // namespace lullabo
