// The stage's pointer watchers: they see every press, move and release of the
// first finger, and a watcher that takes the gesture cancels its tap.
#include <gtest/gtest.h>

#include "../platform/fixtures.h"
#include "platform/graphic.h"

namespace lullabo {
namespace {

class PointerWatchTest : public ::testing::Test, protected test::StageFixture {
 protected:
  int taps = 0;
  std::vector<std::string> seen;
  void SetUp() override {
    // Both tests press and release inside this box, so a missing tap cannot come from the finger
    // leaving it.
    auto box = std::make_shared<Graphic>(std::make_shared<test::BoxArt>(Rect::from(0, 0, 100, 100)));
    box->on_tap("count", [this](const TapEvent&) { ++taps; });
    stage.root().add_child(box);
  }
  static std::string phase_name(PointerPhase p) {
    return p == PointerPhase::kPress ? "press" : p == PointerPhase::kMove ? "move" : "release";
  }
};

TEST_F(PointerWatchTest, WatchersSeeTheFirstFingerOnlyAndTapsStillWork) {
  stage.on_pointer(
      [this](PointerPhase p, Point at) { seen.push_back(phase_name(p) + " " + std::to_string(int(at.y))); });
  stage.press({10, 10});
  stage.move({10, 20});
  // The second argument is the pointer's id. Were this move passed on, `seen` would also hold
  // "move 30".
  stage.move({10, 30}, 1);  // another finger
  stage.release({10, 20});
  EXPECT_EQ(seen, (std::vector<std::string>{"press 10", "move 20", "release 20"}));
  EXPECT_EQ(taps, 1);
}

TEST_F(PointerWatchTest, ATakenGestureMakesNoTapAndWatchersCanLeaveWhileCalled) {
  // Declared before it is assigned because the lambda captures it by reference and reads the
  // handle only when a move comes, after on_pointer has returned it.
  PointerWatch drag;
  drag = stage.on_pointer([&](PointerPhase p, Point) {
    seen.push_back("drag " + phase_name(p));
    if (p == PointerPhase::kMove) {
      stage.cancel_tap();
      // The watcher removes itself during its own call. "other" must still get this same move, and
      // "drag" must miss the release that follows.
      stage.off_pointer(drag);
    }
  });
  stage.on_pointer([&](PointerPhase p, Point) {
    seen.push_back("other " + phase_name(p));
    // A watcher added while a press is being handed out starts with the next event, so "late move"
    // is expected but no "late press".
    if (p == PointerPhase::kPress)
      stage.on_pointer([&](PointerPhase q, Point) { seen.push_back("late " + phase_name(q)); });
  });
  stage.press({10, 10});
  stage.move({10, 50});
  stage.release({10, 50});
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"drag press", "other press", "drag move", "other move", "late move",
                                            "other release", "late release"}));
  // This press makes "other" add one more "late" watcher, which is harmless as `seen` is not
  // compared again.
  stage.press({10, 10});
  stage.release({10, 10});
  EXPECT_EQ(taps, 1);  // the next press is a tap again
}

}  // namespace
}  // namespace lullabo
