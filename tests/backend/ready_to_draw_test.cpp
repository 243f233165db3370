// A screen kept ready is ready to draw: once its textures are held, the CPU
// painter's poses of its turned art are made after frames, a few
// milliseconds at a time, so the frame that first shows it draws them as
// blits rather than resampling every turned pixel.
#include <gtest/gtest.h>

#include <vector>

#include "backend_fixtures.h"
#include "platform/graphic.h"
#include "platform/sdl/art_preparer.h"
#include "platform/sdl/cpu_painter.h"

namespace lullabo {
namespace {

constexpr int kW = 320, kH = 200;

class ReadyToDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.assign(std::size_t(kW) * kH, 0);
    painter.set_screen(screen.data(), kW, kH, kW * 4);
    painter.keep_turned_poses(true);
  }
  // A tile of art at (x, y), turned by `degrees`.
  DisplayPtr tile(double x, double y, double degrees, const char* fill) {
    auto g = std::make_shared<Graphic>(test::svg_rect(60, 40, fill));
    g->set_position(x, y);
    g->set_rotation(degrees);
    return g;
  }
  // Runs the loop's tasks (the textures made on the event thread, a turn each) and the frames' after-work.
  void settle(SceneArtPreparer& preparer) {
    for (int i = 0; i < 20; ++i) {
      loop.run_due();
      preparer.after_frame();
    }
  }

  std::vector<std::uint32_t> screen;
  CpuPainter painter;
  SdlCanvas canvas{painter};
  VirtualClock clock;
  EventLoop loop{clock};
};

TEST_F(ReadyToDrawTest, AKeptScreensTurnedArtIsPosedBeforeItsFirstFrame) {
  SceneArtPreparer preparer(canvas, loop, SceneFiles::Mode::kNextTurn);
  const std::vector<DisplayPtr> shown = {tile(20, 30, 3, "#ff0000"), tile(150, 30, -2, "#00ff00"),
                                         tile(90, 120, 0, "#0000ff")};
  preparer.keep_ready("home", shown);
  settle(preparer);
  // The two turned tiles have their poses; the upright one needs none.
  EXPECT_EQ(painter.pose_stats().made, 2);
  // Its first frame draws both from them, making nothing.
  auto root = std::make_shared<Sprite>();
  for (const DisplayPtr& o : shown) root->add_child(o);
  canvas.draw(*root);
  EXPECT_EQ(painter.pose_stats().made, 2);
  EXPECT_EQ(painter.pose_stats().drawn, 2);
  // Asked again (the screen shown now), nothing is made twice.
  preparer.keep_ready("home", shown);
  settle(preparer);
  EXPECT_EQ(painter.pose_stats().made, 2);
}

TEST_F(ReadyToDrawTest, PosesAreMadeOnlyOnceTheTexturesAreHeldAndAFewAtATime) {
  const std::vector<DisplayPtr> shown = {tile(20, 30, 3, "#ff0000"), tile(150, 30, -2, "#00ff00")};
  // Nothing held: nothing to pose from, and nothing rasterised for it.
  EXPECT_TRUE(canvas.ready_to_draw(shown, 0));
  EXPECT_EQ(painter.pose_stats().made, 0);
  EXPECT_EQ(canvas.stats().rasterisations, 0);
  // Drawn once (the textures made, each turn asked for once, posed at none).
  auto root = std::make_shared<Sprite>();
  for (const DisplayPtr& o : shown) root->add_child(o);
  canvas.draw(*root);
  EXPECT_EQ(painter.pose_stats().made, 0);
  // With no time to spare each call makes one pose and says whether that was all.
  EXPECT_FALSE(canvas.ready_to_draw(shown, 0));
  EXPECT_EQ(painter.pose_stats().made, 1);
  EXPECT_TRUE(canvas.ready_to_draw(shown, 0));
  EXPECT_EQ(painter.pose_stats().made, 2);
  EXPECT_TRUE(canvas.ready_to_draw(shown, 0));
  EXPECT_EQ(painter.pose_stats().made, 2);
}

// A pose made ahead draws what the pose made at the second draw would.
TEST(CpuPainterPoses, APoseMadeAheadDrawsAsOneMadeOnTheSecondDraw) {
  const auto draw_twice = [](bool ahead) {
    std::vector<std::uint32_t> screen(std::size_t(kW) * kH, 0);
    CpuPainter painter;
    painter.set_screen(screen.data(), kW, kH, kW * 4);
    painter.keep_turned_poses(true);
    std::vector<std::uint32_t> pixels(40 * 30);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
    PaintTexture* t = painter.texture(40, 30, pixels.data());
    const Matrix m{1.1 * std::cos(0.07), 1.1 * std::sin(0.07), -1.1 * std::sin(0.07), 1.1 * std::cos(0.07), 50.4, 20.7};
    if (ahead) EXPECT_TRUE(painter.make_pose(t, 40, 30, m));
    else painter.draw(t, 40, 30, {{0, 0, 40, 30}}, m, {255, 255, 255, 255});
    painter.clear({255, 255, 255, 255});
    painter.draw(t, 40, 30, {{0, 0, 40, 30}}, m, {255, 255, 255, 255});
    EXPECT_EQ(painter.pose_stats().made, 1);
    EXPECT_FALSE(painter.make_pose(t, 40, 30, m));                             // held
    EXPECT_FALSE(painter.make_pose(t, 40, 30, Matrix{1.1, 0, 0, 1.1, 3, 4}));  // upright: none needed
    painter.destroy(t);
    return screen;
  };
  EXPECT_EQ(draw_twice(true), draw_twice(false));
}

}  // namespace
}  // namespace lullabo
