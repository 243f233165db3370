// The kinetic scroll controller on the virtual clock.
#include "platform/scroll.h"

#include <gtest/gtest.h>

#include "../platform/fixtures.h"
#include "platform/graphic.h"
#include "platform/solid_art.h"

namespace lullabo {
namespace {

// A 300x1000 content in a 300x200 viewport at (100, 100).
class ScrollTest : public ::testing::Test, protected test::StageFixture {
 protected:
  const Rect viewport = Rect::from(100, 100, 300, 200);
  std::shared_ptr<Sprite> container = make_filled_rect(300, 200, 0xFFFFFF, 0);
  DisplayPtr content = std::make_shared<Graphic>(std::make_shared<test::BoxArt>(Rect::from(0, 0, 300, 1000)));
  std::unique_ptr<ScrollController> scroll;
  int content_taps = 0;

  void SetUp() override {
    container->set_position(viewport.x, viewport.y);
    container->add_child(content);
    stage.root().add_child(container);
    content->on_tap("count", [this](const TapEvent&) { ++content_taps; });
    scroll = std::make_unique<ScrollController>(stage, content, container, viewport);
  }

  // Presses at (250, from_y), moves to to_y in `steps` steps over `ms`, releases.
  void drag(double from_y, double to_y, double ms, int steps = 10) {
    stage.press({250, from_y});
    for (int i = 1; i <= steps; ++i) {
      run_ms(ms / steps);
      stage.move({250, from_y + (to_y - from_y) * i / steps});
    }
    stage.release({250, to_y});
  }
};

TEST_F(ScrollTest, ContentFollowsTheFingerAndADragIsNotATap) {
  drag(280, 180, 2000);  // slow: no glide
  EXPECT_NEAR(scroll->offset(), 100 - ScrollController::kDragThresholdPx, 1e-9);
  EXPECT_NEAR(content->y(), -scroll->offset(), 1e-9);
  EXPECT_EQ(content_taps, 0);
  run_ms(1000);
  EXPECT_NEAR(scroll->offset(), 100 - ScrollController::kDragThresholdPx, 1e-9);

  drag(200, 203, 100);  // a press that barely moves is still a tap
  EXPECT_EQ(content_taps, 1);
}

TEST_F(ScrollTest, AFlickGlidesOnSlowsDownAndStops) {
  drag(280, 200, 100);  // 800 px/s upwards
  const double released = scroll->offset();
  EXPECT_TRUE(scroll->gliding());
  run_ms(200);
  const double after_200 = scroll->offset() - released;
  run_ms(200);
  const double next_200 = scroll->offset() - released - after_200;
  EXPECT_GT(after_200, 0);
  EXPECT_GT(next_200, 0);
  EXPECT_LT(next_200, after_200);  // slowing down
  run_ms(5000);
  EXPECT_FALSE(scroll->gliding());
  const double rest = scroll->offset();
  run_ms(1000);
  EXPECT_EQ(scroll->offset(), rest);
  EXPECT_LT(rest, scroll->max_offset());
}

TEST_F(ScrollTest, StopsAtEitherEnd) {
  EXPECT_DOUBLE_EQ(scroll->max_offset(), 800);
  for (int i = 0; i < 6; ++i) {
    drag(290, 110, 50);
    run_ms(3000);
  }
  EXPECT_DOUBLE_EQ(scroll->offset(), 800);
  EXPECT_DOUBLE_EQ(content->y(), -800);
  for (int i = 0; i < 6; ++i) {
    drag(110, 290, 50);
    run_ms(3000);
  }
  EXPECT_DOUBLE_EQ(scroll->offset(), 0);
  EXPECT_FALSE(scroll->gliding());
}

TEST_F(ScrollTest, AFlickTowardsAnEndEasesToRestOnIt) {
  drag(290, 110, 50);  // a strong flick: left to itself it would travel far beyond the end
  std::vector<double> steps;
  double last = scroll->offset();
  while (scroll->gliding()) {
    run_ticks(1);
    steps.push_back(scroll->offset() - last);
    last = scroll->offset();
  }
  EXPECT_DOUBLE_EQ(scroll->offset(), scroll->max_offset());
  ASSERT_GT(steps.size(), 5u);
  // From the second tick on (the first comes part of a frame after the release).
  for (size_t i = 2; i + 1 < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-9) << "step " << i;
  EXPECT_LT(steps[steps.size() - 2], 0.1 * steps[1]);  // slow on arrival, not a wall
}

TEST_F(ScrollTest, TheBarShowsWhereTheViewIsWhileItMovesAndThenGoes) {
  const DisplayObject& bar = scroll->bar();
  EXPECT_FALSE(bar.visible());
  stage.press({250, 280});
  run_ms(500);
  stage.move({250, 200});
  EXPECT_TRUE(bar.visible());
  const Rect at_drag = bar.bounds_in(nullptr);
  EXPECT_NEAR(at_drag.height, 200 * 200 / 1000.0, 1e-6);  // the view's share of the content
  EXPECT_GT(at_drag.x, viewport.x + 0.9 * viewport.width);
  EXPECT_LE(at_drag.x + at_drag.width, viewport.x + viewport.width);
  run_ms(300);
  stage.move({250, 200});
  stage.release({250, 200});  // at rest: no glide
  run_ms(ScrollController::kBarHideMs - 50);
  EXPECT_TRUE(bar.visible());
  run_ms(100);
  EXPECT_FALSE(bar.visible());

  for (int i = 0; i < 4; ++i) {
    drag(290, 110, 50);
    run_ms(3000);
  }
  drag(200, 190, 500);  // at the bottom: the bar touches the viewport's bottom
  const Rect at_end = scroll->bar().bounds_in(nullptr);
  EXPECT_NEAR(at_end.y + at_end.height, viewport.y + viewport.height, 1e-6);
}

TEST_F(ScrollTest, ContentIsClippedToTheViewportAndCoversKeepTheFinger) {
  ASSERT_NE(content->mask(), nullptr);
  const Rect m = content->mask()->bounds_in(nullptr);
  EXPECT_DOUBLE_EQ(m.x, viewport.x);
  EXPECT_DOUBLE_EQ(m.y, viewport.y);
  EXPECT_DOUBLE_EQ(m.width, viewport.width);
  EXPECT_DOUBLE_EQ(m.height, viewport.height);
  EXPECT_EQ(stage.hit_at({250, 350}), nullptr);  // content below the viewport is clipped away

  auto dialog = std::make_shared<Graphic>(std::make_shared<test::BoxArt>(Rect::from(0, 0, 1024, 768)));
  stage.root().add_child(dialog);
  drag(280, 120, 200);
  EXPECT_EQ(scroll->offset(), 0);
  drag(50, 20, 200);  // outside the viewport
  EXPECT_EQ(scroll->offset(), 0);
}

TEST_F(ScrollTest, ANewPressCatchesAGlide) {
  drag(280, 160, 100);
  run_ms(100);
  ASSERT_TRUE(scroll->gliding());
  stage.press({250, 200});
  const double caught = scroll->offset();
  run_ms(500);
  EXPECT_FALSE(scroll->gliding());
  EXPECT_EQ(scroll->offset(), caught);
  stage.release({250, 200});
}

}  // namespace
}  // namespace lullabo
