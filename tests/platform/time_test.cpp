// Motions, timers and posted events on the virtual clock.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "fixtures.h"

namespace lullabo {
namespace {

class TimeTest : public ::testing::Test, protected test::StageFixture {
 protected:
  // Never added to the stage: a motion changes its object's property whether or not it is shown.
  DisplayPtr target = test::box(10, 10)->instantiate();
};

TEST_F(TimeTest, MotionIsLinearInRealTimeAndEndsOnce) {
  int ends = 0;
  auto m = stage.start_motion(target, Property::kX, 100, 200, 2.0);
  m->on_finish([&] { ++ends; });
  EXPECT_EQ(target->x(), 100);  // the start value is set at once
  // Half of the 2 s: 100 + (200 - 100) * 0.5 = 150.
  run_ms(1000);
  EXPECT_NEAR(target->x(), 150, 1e-9);
  run_ms(1100);
  EXPECT_EQ(target->x(), 200);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(m->finished());
  run_ms(1000);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimeTest, StoppedMotionResumesFromWhereItStood) {
  int ends = 0;
  auto m = stage.start_motion(target, Property::kAlpha, 0, 1, 1.0);
  m->on_finish([&] { ++ends; });
  run_ms(500);
  m->stop();
  const double at = target->alpha();
  run_ms(5000);
  EXPECT_EQ(target->alpha(), at);
  EXPECT_EQ(ends, 0);
  m->resume();
  // A quarter of the 1 s motion adds 0.25 to the value it stopped at. The 5 s spent stopped count
  // for nothing.
  run_ms(250);
  EXPECT_NEAR(target->alpha(), at + 0.25, 1e-9);
  run_ms(300);
  EXPECT_EQ(ends, 1);
}

TEST_F(TimeTest, TimersFireOnceInTimeOrderAndCanBeCancelled) {
  std::vector<int> fired;
  loop.after_ms(30, [&] { fired.push_back(3); });
  TimerId cancelled = loop.after_ms(20, [&] { fired.push_back(2); });
  loop.after_ms(10, [&] { fired.push_back(1); });
  loop.after_ms(30, [&] { fired.push_back(4); });  // same time: scheduling order
  loop.cancel(cancelled);
  // cancel also clears the caller's id, which is why a second cancel does no harm.
  EXPECT_FALSE(cancelled);
  loop.cancel(cancelled);  // harmless
  run_ms(100);
  EXPECT_EQ(fired, (std::vector<int>{1, 3, 4}));
}

TEST_F(TimeTest, TimerSeesTheClockAtItsOwnTime) {
  Micros seen = -1;
  loop.after_ms(1000, [&] { seen = clock.now(); });
  // The loop runs 5 s in one go, yet the clock must stand at 1 s (1,000,000 microseconds) while
  // the timer's task runs.
  run_ms(5000);
  EXPECT_EQ(seen, 1'000'000);
  EXPECT_EQ(clock.now(), 5'000'000);
}

TEST_F(TimeTest, EventsPostedFromAnotherThreadRunOnTheLoopAndWakeIt) {
  bool ran = false;
  std::atomic<int> wakes = 0;
  loop.set_waker([&] { ++wakes; });  // a loop asleep with no timer due must hear of the task
  // The join comes before the checks, so the post is complete and `ran` is not read while another
  // thread could touch it.
  std::thread([&] { loop.post_from_any_thread([&] { ran = true; }); }).join();
  EXPECT_EQ(wakes, 1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(loop.run_due(), 1u);  // the window draws a frozen screen again only when something ran
  EXPECT_TRUE(ran);
  EXPECT_EQ(loop.run_due(), 0u);
}

TEST_F(TimeTest, AWholeSongOfTicksIsReproducible) {
  auto run_once = [] {
    // A new fixture for each run, so clock, loop and stage start from zero both times.
    test::StageFixture f;
    auto c = test::make_clip(test::boxed_clip(37));
    f.stage.root().add_child(c);
    std::vector<int> trace;
    f.stage.on_frame([&] { trace.push_back(c->current_frame()); });
    f.run_ms(90'000);
    return trace;
  };
  const auto first = run_once();
  // 24 ticks a second for 90 s make 2160 entries, enough for the 37-frame clip to loop 58 times.
  EXPECT_EQ(first.size(), 24u * 90);
  EXPECT_EQ(first, run_once());
}

}  // namespace
}  // namespace lullabo
