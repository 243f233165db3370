// How much of a frame is drawn again: where the last frame is kept, and the
// regions drawn over it.
#include "platform/sdl/redraw_policy.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/cpu_painter.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_painter.h"
#include "quad_fixtures.h"

namespace lullabo {
namespace {

constexpr int kW = 256, kH = 128;
const Rect kScreen = Rect::from(0, 0, kW, kH);

using test::area;
using test::quad_at;

class RedrawPolicyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.assign(std::size_t(kW) * kH, 0);
    painter.set_screen(screen.data(), kW, kH, kW * 4);
  }
  std::vector<std::uint32_t> screen;
  CpuPainter painter;
  RedrawPolicy policy{painter};
  const std::vector<FrameQuad> still = {quad_at(0, 0, kW, kH, 1), quad_at(10, 10, 20, 20, 2)};
};

TEST_F(RedrawPolicyTest, AFrameKeptInATextureIsDrawnAgainOnlyWhereItChanged) {
  ASSERT_EQ(policy.begin(kScreen, 0), RedrawPolicy::Kept::kTexture);
  EXPECT_EQ(area(policy.regions(still, true)), double(kW) * kH);  // the first frame: all of it
  policy.present();
  ASSERT_EQ(policy.begin(kScreen, 0), RedrawPolicy::Kept::kTexture);
  EXPECT_TRUE(policy.regions(still, true).empty());
  EXPECT_EQ(policy.redrawn(), 0);
  policy.present();
  std::vector<FrameQuad> moved = still;
  moved[1].to_screen = Matrix::compose(12, 10, 1, 1, 0);
  policy.begin(kScreen, 0);
  const std::vector<Rect>& r = policy.regions(moved, true);
  EXPECT_GT(area(r), 0);
  EXPECT_LT(policy.redrawn(), 0.1);
  EXPECT_EQ(policy.changed(), r);
}

// A frame drawn whole (one with a shaped mask, say) leaves nothing to build
// on: the next kept frame is drawn whole too.
TEST_F(RedrawPolicyTest, AFrameDrawnWholeMakesTheNextOneWholeToo) {
  policy.begin(kScreen, 0);
  policy.regions(still, true);
  policy.begin(kScreen, 0);
  EXPECT_EQ(policy.regions(still, false), std::vector<Rect>{kScreen});
  EXPECT_EQ(policy.redrawn(), 1);
  policy.begin(kScreen, 0);
  EXPECT_EQ(area(policy.regions(still, true)), double(kW) * kH);
}

// A back buffer of age 1 holds the last frame from the second frame of a size on.
TEST_F(RedrawPolicyTest, ATargetThatKeepsItsFrameIsUsedFromTheSecondFrameOfASize) {
  EXPECT_EQ(policy.begin(kScreen, 1), RedrawPolicy::Kept::kNowhere);
  EXPECT_EQ(policy.begin(kScreen, 1), RedrawPolicy::Kept::kTarget);
  EXPECT_EQ(painter.target(), nullptr);  // no texture of its own
}

// A window's new surface keeps what is drawn on it: its first frame is drawn
// whole there, with no texture made to keep it in, and the next is kept in place.
TEST_F(RedrawPolicyTest, AFreshTargetIsDrawnWholeInPlaceThenKeepsItsFrame) {
  ASSERT_EQ(policy.begin(kScreen, 0), RedrawPolicy::Kept::kTexture);  // a texture kept it so far
  policy.regions(still, true);
  policy.present();
  EXPECT_EQ(policy.begin(kScreen, RedrawPolicy::kFreshTarget), RedrawPolicy::Kept::kNowhere);
  EXPECT_EQ(painter.target(), nullptr);
  EXPECT_EQ(policy.regions(still, false), std::vector<Rect>{kScreen});
  ASSERT_EQ(policy.begin(kScreen, 1), RedrawPolicy::Kept::kTarget);
  policy.regions(still, true);  // whole again, as after any frame drawn whole
  ASSERT_EQ(policy.begin(kScreen, 1), RedrawPolicy::Kept::kTarget);
  EXPECT_TRUE(policy.regions(still, true).empty());
  EXPECT_EQ(painter.target(), nullptr);
  // Another new surface of the same size holds nothing of it.
  EXPECT_EQ(policy.begin(kScreen, RedrawPolicy::kFreshTarget), RedrawPolicy::Kept::kNowhere);
}

// A window drawn smaller than the screen (SDL's renderer scaling a logical
// size onto a GPU window shrunk to fit the desktop): the frame is kept at the
// screen's size in a texture, drawn again there only where it changed, and
// copied scaled onto the window, whatever the back buffer's age says.
TEST(ShrunkWindowRedraw, AFrameDrawnSmallerIsKeptFullSizeAndDrawnAgainOnlyWhereItChanged) {
  const std::unique_ptr<Offscreen> window = Offscreen::create({kW / 2, kH / 2});
  ASSERT_NE(window, nullptr);
  SDL_RenderSetLogicalSize(window->renderer(), kW, kH);
  SdlPainter painter(window->renderer());
  ASSERT_EQ(painter.screen(), (Size{kW, kH}));
  ASSERT_EQ(painter.output(), (Size{kW / 2, kH / 2}));
  RedrawPolicy policy(painter);
  const std::vector<FrameQuad> still = {quad_at(0, 0, kW, kH, 1), quad_at(10, 10, 20, 20, 2)};
  for (const int age : {0, 1}) {
    SCOPED_TRACE(age);
    ASSERT_EQ(policy.begin(kScreen, age), RedrawPolicy::Kept::kTexture);
    EXPECT_NE(painter.target(), nullptr);  // drawn into the texture, at the screen's size
    policy.regions(still, true);
    // What the texture holds goes to the window scaled: red there shows red here.
    painter.set_clip(nullptr);
    painter.clear({255, 0, 0, 255});
    policy.present();
    EXPECT_EQ(painter.target(), nullptr);
    std::uint32_t pixel = 0;
    painter.read({kW / 4, kH / 4, 1, 1}, &pixel);
    EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
    ASSERT_EQ(policy.begin(kScreen, age), RedrawPolicy::Kept::kTexture);
    EXPECT_TRUE(policy.regions(still, true).empty());
    std::vector<FrameQuad> moved = still;
    moved[1].to_screen = Matrix::compose(12, 10, 1, 1, 0);
    ASSERT_EQ(policy.begin(kScreen, age), RedrawPolicy::Kept::kTexture);
    EXPECT_GT(area(policy.regions(moved, true)), 0);
    EXPECT_LT(policy.redrawn(), 0.1);
    policy.present();
  }
}

}  // namespace
}  // namespace lullabo
