// A frame from its quads, on the CPU painter: what opaque quads hide is left
// out, clips and redrawn regions bound what is drawn, and a shaped mask shows
// its content only where its shape draws.
#include "platform/sdl/frame_composer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/cpu_painter.h"
#include "platform/sdl/occlusion.h"

namespace lullabo {
namespace {

constexpr int kW = 64, kH = 48;
constexpr std::uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;
const Rect kScreen = Rect::from(0, 0, kW, kH);

class FrameComposerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.assign(std::size_t(kW) * kH, 0);
    painter.set_screen(screen.data(), kW, kH, kW * 4);
    painter.clear(rgba(FrameComposer::kBackground, 1));
    composer.begin(kScreen);
  }
  void TearDown() override {
    for (PaintTexture* t : textures) painter.destroy(t);
  }
  std::uint32_t at(int x, int y) const { return screen[std::size_t(y) * kW + x] | 0xFF000000; }
  // A quad of one colour, `w` x `h` pixels at (x, y), with its tiles.
  FrameQuad square(std::uint32_t argb, int x, int y, int w, int h) {
    const std::vector<std::uint32_t> pixels(std::size_t(w) * h, argb);
    FrameQuad q;
    q.texture = textures.emplace_back(painter.texture(w, h, pixels.data()));
    q.texture_id = textures.size();
    q.texture_width = w, q.texture_height = h;
    q.tiles = std::make_shared<const TileGrid>(TileGrid::of(pixels, w, h));
    q.local = Rect::from(0, 0, w, h);
    q.to_screen = Matrix::compose(x, y, 1, 1, 0);
    q.color = {255, 255, 255, 255};
    return q;
  }

  std::vector<std::uint32_t> screen;
  CpuPainter painter;
  FrameComposer composer{painter};
  std::vector<PaintTexture*> textures;
};

TEST_F(FrameComposerTest, AQuadThatOpaqueQuadsAboveHideIsLeftOut) {
  composer.add(square(kBlue, 8, 8, 16, 16));
  composer.add(square(kRed, -16, -16, 64, 96));  // hides the blue square wholly, with room for filtering
  composer.add(square(kBlue, 40, 8, 16, 16));
  composer.add(square(0x80FF0000, 36, 4, 24, 24));  // half transparent: hides nothing
  composer.draw({kScreen}, false, false);
  EXPECT_EQ(composer.stats().quads, 3);
  EXPECT_EQ(at(12, 12), kRed);
  EXPECT_NE(at(48, 16), kBlue);  // blended
  EXPECT_NE(at(48, 16), kRed);
}

// Over a kept frame only the regions given are drawn again, each cleared
// first; a clip bounds its quads within them.
TEST_F(FrameComposerTest, AKeptFrameIsDrawnAgainOnlyInItsRegionsAndWithinEachClip) {
  painter.clear({0, 255, 0, 255});  // the kept frame
  composer.set_clip(Rect::from(0, 0, 16, kH));
  composer.add(square(kRed, 0, 0, kW, kH));
  composer.draw({Rect::from(0, 0, 32, kH)}, true, false);
  EXPECT_EQ(at(8, 8), kRed);
  EXPECT_EQ(at(24, 8), 0xFFFFFFFF);       // in the region, outside the clip: cleared
  EXPECT_EQ(at(40, 8), kGreen);           // outside the region: as kept
  EXPECT_TRUE(composer.quads().empty());  // the next frame begins empty
}

TEST_F(FrameComposerTest, AShapedMaskShowsItsContentOnlyWhereItsShapeDraws) {
  composer.begin_mask({square(kBlue, 0, 0, 32, kH)}, kScreen);
  EXPECT_TRUE(composer.has_shaped_masks());
  composer.add(square(kRed, 0, 0, kW, kH));
  composer.end_mask();
  composer.add(square(kGreen, 56, 40, 8, 8));  // after the mask: not masked
  composer.draw({kScreen}, false, false);
  EXPECT_EQ(at(8, 8), kRed);
  EXPECT_EQ(at(40, 8), 0xFFFFFFFF);
  EXPECT_EQ(at(60, 44), kGreen);
  EXPECT_EQ(composer.stats().shaped_masks, 1);
  EXPECT_FALSE(composer.has_shaped_masks());
}

}  // namespace
}  // namespace lullabo
