// The script runner's drag on the virtual clock: what the finger does, and when.
#include "platform/host/script_runner.h"

#include <gtest/gtest.h>

#include "../platform/fixtures.h"

namespace lullabo {
namespace {

struct Touch {
  PointerPhase phase;
  Point at;
  double ms;
};

TEST(ScriptRunnerDrag, PressesMovesAFrameAtATimeAlongTheLineReleasesThenGoesOn) {
  test::StageFixture f;
  HostDevice device({}, {1024, 768});
  std::vector<Touch> touches;
  const Micros start = f.clock.now();
  PointerWatch watch = f.stage.on_pointer([&](PointerPhase phase, Point p) {
    touches.push_back({phase, p, to_ms(f.clock.now() - start)});
  });
  const ParsedScript parsed = parse_script("drag 100 700 100 300 0.5\ntap 5 6\n", "s");
  ASSERT_EQ(parsed.error, "");
  ScriptRunner runner(f.stage, device, parsed.script, [](const std::string&) { return std::string(); });
  runner.start();
  f.run_ms(200);
  EXPECT_FALSE(runner.finished());
  f.run_ms(400);
  EXPECT_TRUE(runner.finished());

  ASSERT_EQ(touches.size(), 1 + 12 + 1 + 2u);  // press, a move a frame for 0.5 s, release; the tap
  EXPECT_EQ(touches.front().phase, PointerPhase::kPress);
  EXPECT_DOUBLE_EQ(touches.front().at.y, 700);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(touches[i].phase, PointerPhase::kMove);
    EXPECT_NEAR(touches[i].at.y, 700 - 400.0 * i / 12, 1e-9);
    EXPECT_NEAR(touches[i].ms, 500.0 * i / 12, 0.02);  // whole microseconds a step
  }
  EXPECT_EQ(touches[13].phase, PointerPhase::kRelease);
  EXPECT_DOUBLE_EQ(touches[13].at.y, 300);
  EXPECT_EQ(touches[14].phase, PointerPhase::kPress);  // the next command only after the release
  EXPECT_DOUBLE_EQ(touches[14].at.x, 5);
  f.stage.off_pointer(watch);
}

}  // namespace
}  // namespace lullabo
