// The CPU painter's own rules, below the canvas: parts of a quad meet without
// a seam, opacity and clips hold, turned plain quads stay in their corners,
// and the blend modes a mask needs do what they say.
#include "platform/sdl/cpu_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lullabo {
namespace {

constexpr int kW = 64, kH = 48;
constexpr SDL_Color kWhite{255, 255, 255, 255};

class CpuPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.assign(std::size_t(kW) * kH, 0);
    painter.set_screen(screen.data(), kW, kH, kW * 4);
    painter.clear(kWhite);
  }
  std::uint32_t at(int x, int y) const { return screen[std::size_t(y) * kW + x] & 0xFFFFFF; }
  // A texture of one straight-alpha colour.
  PaintTexture* plain(int w, int h, std::uint32_t argb) {
    const std::vector<std::uint32_t> pixels(std::size_t(w) * h, argb);
    return painter.texture(w, h, pixels.data());
  }

  std::vector<std::uint32_t> screen;
  CpuPainter painter;
};

TEST_F(CpuPainterTest, PartsOfAQuadMeetWithoutASeamOrAGap) {
  // Half-transparent red, scaled by a fraction and placed between pixels:
  // drawn in two parts, every pixel is blended exactly once.
  PaintTexture* t = plain(20, 10, 0x80FF0000);
  const Matrix m{1.37, 0, 0, 1.37, 3.3, 5.6};
  painter.draw(t, 20, 10, {{0, 0, 20, 10}}, m, kWhite);
  const std::vector<std::uint32_t> whole = screen;
  painter.clear(kWhite);
  painter.draw(t, 20, 10, {{0, 0, 7, 10}, {7, 0, 13, 10}}, m, kWhite);
  EXPECT_EQ(screen, whole);
  EXPECT_EQ(at(15, 10), 0xFF7F7Fu);  // inside: red at half over white
  painter.destroy(t);
}

TEST_F(CpuPainterTest, ArtHandedOverPremultipliedDrawsAsItsStraightAlphaDoes) {
  // Half-transparent orange: straight 0x80FF8000 is premultiplied 0x80804000.
  const Matrix m{1.5, 0, 0, 1.5, 2, 2};
  PaintTexture* straight = plain(8, 8, 0x80FF8000);
  painter.draw(straight, 8, 8, {{0, 0, 8, 8}}, m, kWhite);
  const std::vector<std::uint32_t> expected = screen;
  painter.clear(kWhite);
  PaintTexture* taken = painter.texture(8, 8, std::vector<std::uint32_t>(64, 0x80804000), true);
  painter.draw(taken, 8, 8, {{0, 0, 8, 8}}, m, kWhite);
  EXPECT_EQ(screen, expected);
  painter.destroy(straight);
  painter.destroy(taken);
}

TEST_F(CpuPainterTest, OpacityAndClipHold) {
  PaintTexture* t = plain(10, 10, 0xFF0000FF);
  const SDL_Rect clip{0, 0, 5, kH};
  painter.set_clip(&clip);
  painter.draw(t, 10, 10, {{0, 0, 10, 10}}, Matrix{1, 0, 0, 1, 0, 0}, {255, 255, 255, 128});
  painter.set_clip(nullptr);
  EXPECT_EQ(at(2, 2), 0x7F7FFFu);  // blue at half
  EXPECT_EQ(at(7, 2), 0xFFFFFFu);  // beyond the clip
  painter.destroy(t);
}

TEST_F(CpuPainterTest, ATurnedPlainQuadStaysWithinItsCorners) {
  // A 20 x 20 square turned an eighth about its corner at (32, 4): a diamond.
  const double k = 0.70710678;
  painter.draw(nullptr, 20, 20, {{0, 0, 20, 20}}, Matrix{k, k, -k, k, 32, 4}, {0, 128, 0, 255});
  EXPECT_EQ(at(32, 18), 0x008000u);  // the middle
  EXPECT_EQ(at(24, 6), 0xFFFFFFu);   // a corner of its bounding box
  EXPECT_EQ(at(40, 6), 0xFFFFFFu);
}

TEST_F(CpuPainterTest, BlendModesReplaceOrScaleWhatIsThere) {
  struct Case {
    Painter::Blend blend;
    std::uint32_t texel;  // straight alpha
    std::uint32_t expected;
  };
  const Case cases[] = {
      {Painter::Blend::kOver, 0x80000000, 0x7F7F7F},
      {Painter::Blend::kReplace, 0xFF123456, 0x123456},
      // White scaled by a quarter's alpha: the layer keeps a quarter of itself.
      {Painter::Blend::kTimesSourceAlpha, 0x40000000, 0x404040},
  };
  for (const Case& c : cases) {
    painter.clear(kWhite);
    PaintTexture* t = plain(4, 4, c.texel);
    painter.set_blend(t, c.blend);
    painter.copy(t, {0, 0, 4, 4}, {8, 8, 4, 4});
    EXPECT_EQ(at(9, 9), c.expected) << int(c.blend);
    EXPECT_EQ(at(20, 20), 0xFFFFFFu) << int(c.blend);
    painter.destroy(t);
  }
}

// The ink a draw left on white: its area (in pixels of full red) and centre.
struct Ink {
  double area = 0, x = 0, y = 0;
};
Ink ink_of(const std::vector<std::uint32_t>& screen) {
  Ink ink;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double k = (255.0 - (screen[std::size_t(y) * kW + x] & 0xFF)) / 255;  // red over white: blue falls
      ink.area += k, ink.x += k * x, ink.y += k * y;
    }
  if (ink.area > 0) ink.x /= ink.area, ink.y /= ink.area;
  return ink;
}

TEST_F(CpuPainterTest, TurnedArtAskedAgainIsDrawnFromItsPoseWithinAPixel) {
  PaintTexture* t = plain(20, 20, 0xFFFF0000);
  const auto turned = [](double angle, double x) {
    const double k = 1.2;
    return Matrix{k * std::cos(angle), k * std::sin(angle), -k * std::sin(angle), k * std::cos(angle), x, 10.6};
  };
  painter.draw(t, 20, 20, {{0, 0, 20, 20}}, turned(0.05, 20.3), kWhite);
  const Ink exact = ink_of(screen);
  painter.keep_turned_poses(true);
  // Asked once: drawn turned, exactly as without poses; asked again (a hair
  // further round, within the step): the pose is made and drawn.
  for (const double angle : {0.05, 0.0501, 0.0502}) {
    painter.clear(kWhite);
    painter.draw(t, 20, 20, {{0, 0, 20, 20}}, turned(angle, 20.3), kWhite);
    const Ink drawn = ink_of(screen);
    EXPECT_NEAR(drawn.area, exact.area, 0.02 * exact.area) << angle;
    EXPECT_NEAR(drawn.x, exact.x, 0.75) << angle;
    EXPECT_NEAR(drawn.y, exact.y, 0.75) << angle;
  }
  EXPECT_EQ(painter.pose_stats().made, 1);
  EXPECT_EQ(painter.pose_stats().drawn, 2);
  // Moved along by whole pixels and fractions: the same pose, nearest whole pixel.
  painter.clear(kWhite);
  painter.draw(t, 20, 20, {{0, 0, 20, 20}}, turned(0.05, 27.8), kWhite);
  EXPECT_NEAR(ink_of(screen).x, exact.x + 7.5, 0.75);
  EXPECT_EQ(painter.pose_stats().made, 1);
  // Under a clip the pose draws only within it.
  painter.clear(kWhite);
  const SDL_Rect clip{0, 0, 30, kH};
  painter.set_clip(&clip);
  painter.draw(t, 20, 20, {{0, 0, 20, 20}}, turned(0.05, 20.3), kWhite);
  painter.set_clip(nullptr);
  for (int y = 0; y < kH; ++y) EXPECT_EQ(at(31, y), 0xFFFFFFu) << y;
  EXPECT_NE(at(25, 20), 0xFFFFFFu);
  // A mirrored quad is never posed; a texture let go takes its poses with it.
  const Matrix mirrored{-1.2, 0.06, 0.06, 1.2, 40, 10};
  for (int i = 0; i < 3; ++i) painter.draw(t, 20, 20, {{0, 0, 20, 20}}, mirrored, kWhite);
  EXPECT_EQ(painter.pose_stats().made, 1);
  EXPECT_GT(painter.pose_stats().bytes, 0u);
  painter.destroy(t);
  EXPECT_EQ(painter.pose_stats().bytes, 0u);
}

TEST_F(CpuPainterTest, WithoutPosesTurnedArtIsAlwaysDrawnTurned) {
  PaintTexture* t = plain(20, 20, 0xFFFF0000);
  const Matrix m{1.19, 0.06, -0.06, 1.19, 20.3, 10.6};
  for (int i = 0; i < 3; ++i) painter.draw(t, 20, 20, {{0, 0, 20, 20}}, m, kWhite);
  EXPECT_EQ(painter.pose_stats().made, 0);
  EXPECT_EQ(painter.pose_stats().drawn, 0);
  painter.destroy(t);
}

}  // namespace
}  // namespace lullabo
