// What a frame leaves out: transparent tiles, and tiles that opaque tiles drawn later hide.
#include "platform/sdl/occlusion.h"

#include <gtest/gtest.h>

namespace lullabo {
namespace {

constexpr int kSide = 128;  // texels
const Rect kScreen = Rect::from(0, 0, 400, 300);

// A kSide x kSide texture shown at one pixel a texel at (x, y); its left
// half, or all of it, is opaque and the rest transparent.
FrameQuad square(double x, double y, bool left_half_only = false) {
  std::vector<std::uint32_t> pixels(size_t(kSide) * kSide, 0);
  for (int py = 0; py < kSide; ++py)
    for (int px = 0; px < (left_half_only ? kSide / 2 : kSide); ++px) pixels[size_t(py) * kSide + px] = 0xFF336699;
  FrameQuad q;
  q.texture_width = q.texture_height = kSide;
  q.tiles = std::make_shared<const TileGrid>(TileGrid::of(pixels, kSide, kSide));
  q.local = Rect::from(0, 0, kSide, kSide);
  q.to_screen = Matrix::compose(x, y, 1, 1, 0);
  q.color = {255, 255, 255, 255};
  return q;
}

// The same texture shown at twice its size.
FrameQuad big(double x, double y, bool left_half_only = false, double rotation = 0) {
  FrameQuad q = square(x, y, left_half_only);
  q.to_screen = Matrix::compose(x, y, 2, 2, rotation);
  return q;
}

// Whether the parts draw the texel (x, y).
bool drawn(const std::vector<TexelRect>& parts, int x, int y) {
  for (const TexelRect& t : parts)
    if (x >= t.x && x < t.x + t.width && y >= t.y && y < t.y + t.height) return true;
  return false;
}

TEST(Occlusion, TransparentTilesAreLeftOut) {
  const auto parts = visible_parts({square(10, 10, true)}, kScreen);
  EXPECT_TRUE(drawn(parts[0], 10, 60));
  EXPECT_FALSE(drawn(parts[0], 100, 60));
}

TEST(Occlusion, OnlyOpaqueUprightTilesDrawnLaterHideWhatLiesWhollyUnderThem) {
  // Below: a square on screen from (40, 40) to (168, 168); looked at near its
  // left edge (screen x 50) and its right edge (screen x 158).
  struct Case {
    const char* what;
    FrameQuad top;
    bool left_drawn, right_drawn;
  };
  FrameQuad faint = big(8, 8);
  faint.color.a = 200;
  FrameQuad clipped = big(8, 8);
  clipped.clip = Rect::from(0, 0, 120, 300);
  FrameQuad masked = big(8, 8);
  masked.mask_group = 0;
  const Case cases[] = {
      {"over it all", big(8, 8), false, false},
      {"from x 72 on", big(72, 8), true, false},
      {"translucent", faint, true, true},
      {"turned", big(8 + 2 * kSide, 8, false, 90), true, true},
      {"opaque only to x 136", big(8, 8, true), false, true},
      {"clipped at x 120", clipped, false, true},
      {"drawn through a shaped mask", masked, true, true},
      {"beside it", big(200, 8), true, true},
      {"the same square: its filtered edges let the one below show", square(40, 40), true, true},
  };
  for (const Case& c : cases) {
    const auto parts = visible_parts({square(40, 40), c.top}, kScreen);
    EXPECT_EQ(drawn(parts[0], 10, 60), c.left_drawn) << c.what;
    EXPECT_EQ(drawn(parts[0], 118, 60), c.right_drawn) << c.what;
    EXPECT_FALSE(parts[1].empty()) << c.what;
  }
}

TEST(Occlusion, TilesThatShowAreJoinedIntoFewQuads) {
  EXPECT_EQ(visible_parts({square(10, 10)}, kScreen)[0].size(), 1u);
  EXPECT_LE(visible_parts({square(40, 40), big(72, 8)}, kScreen)[0].size(), 2u);  // a strip on the left
}

TEST(Occlusion, WhatLiesOffTheScreenIsLeftOut) {
  const auto parts = visible_parts({square(-kSide / 2 - 20, 10)}, kScreen);
  EXPECT_FALSE(drawn(parts[0], 10, 60));
  EXPECT_TRUE(drawn(parts[0], 120, 60));
}

}  // namespace
}  // namespace lullabo
