// What a frame leaves out: transparent tiles, and tiles that opaque tiles drawn later hide.
#include <gtest/gtest.h>

#include "platform/sdl/occlusion.h"

namespace lullabo {
namespace {

constexpr int kSide = 2 * TileGrid::kTileSide;  // a texture of 2x2 tiles
const Rect kScreen = Rect::from(0, 0, 400, 300);

// A kSide x kSide texture shown at one pixel a texel; `drawn_columns` of its
// two tile columns are opaque, the rest transparent.
FrameQuad square(double x, double y, int drawn_columns = 2) {
  std::vector<std::uint32_t> pixels(size_t(kSide) * kSide, 0);
  for (int py = 0; py < kSide; ++py)
    for (int px = 0; px < drawn_columns * TileGrid::kTileSide; ++px) pixels[size_t(py) * kSide + px] = 0xFF336699;
  FrameQuad q;
  q.texture_width = q.texture_height = kSide;
  q.tiles = std::make_shared<const TileGrid>(TileGrid::of(pixels, kSide, kSide));
  q.local = Rect::from(0, 0, kSide, kSide);
  q.to_screen = Matrix::compose(x, y, 1, 1, 0);
  q.color = {255, 255, 255, 255};
  return q;
}

std::vector<int> columns(const std::vector<TexelRect>& parts) {
  std::vector<int> out;
  for (const TexelRect& t : parts) out.push_back(t.x / TileGrid::kTileSide);
  return out;
}

TEST(Occlusion, TransparentTilesAreLeftOut) {
  const auto parts = visible_parts({square(10, 10, 1)}, kScreen);
  EXPECT_EQ(columns(parts[0]), (std::vector<int>{0, 0}));
}

// The same texture shown at twice its size.
FrameQuad big(double x, double y, int drawn_columns = 2, double rotation = 0) {
  FrameQuad q = square(x, y, drawn_columns);
  q.to_screen = Matrix::compose(x, y, 2, 2, rotation);
  return q;
}

TEST(Occlusion, OnlyOpaqueUprightTilesDrawnLaterHideWhatLiesWhollyUnderThem) {
  // Below: a square at (40, 40), tile columns 40..104 and 104..168.
  struct Case {
    const char* what;
    FrameQuad top;
    std::vector<int> below_kept;  // tile columns of the lower square still drawn
  };
  FrameQuad faint = big(8, 8);
  faint.color.a = 200;
  FrameQuad clipped = big(8, 8);
  clipped.clip = Rect::from(0, 0, 120, 300);
  const Case cases[] = {
      {"over it all", big(8, 8), {}},
      {"from x 72 on: the left column shows", big(72, 8), {0, 0}},
      {"translucent", faint, {0, 1, 0, 1}},
      {"turned", big(8 + 2 * kSide, 8, 2, 90), {0, 1, 0, 1}},
      {"opaque only to x 136", big(8, 8, 1), {1, 1}},
      {"clipped at x 120", clipped, {1, 1}},
      {"beside it", big(200, 8), {0, 1, 0, 1}},
      {"the same square: its filtered edges let the one below show", square(40, 40), {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    const auto parts = visible_parts({square(40, 40), c.top}, kScreen);
    EXPECT_EQ(columns(parts[0]), c.below_kept) << c.what;
    EXPECT_FALSE(parts[1].empty()) << c.what;
  }
}

TEST(Occlusion, WhatLiesOffTheScreenIsLeftOut) {
  const auto parts = visible_parts({square(-TileGrid::kTileSide - 5, 10)}, kScreen);
  EXPECT_EQ(columns(parts[0]), (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace lullabo
