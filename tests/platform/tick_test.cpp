/*
 * Runs a stage on the virtual clock and checks what a tick does and in which order. Playing clips
 * on the stage move first, frame listeners then see the new frames, and the presenter comes last.
 * run_ms moves time by a given span, whereas run_ticks goes from one due event to the next until
 * enough ticks have been counted.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

namespace lullabo {
namespace {

using test::boxed_clip;
using test::make_clip;

class TickTest : public ::testing::Test, protected test::StageFixture {};

TEST_F(TickTest, TicksComeAtTwentyFourPerSecond) {
  run_ms(1000);
  EXPECT_EQ(stage.tick_count(), 24u);
  // Tick 264 is due at exactly 11 s. A period rounded up to 41,667 microseconds would place it 88
  // microseconds too late, and the count would be 263.
  run_ms(10'000);
  EXPECT_EQ(stage.tick_count(), 264u);  // no drift over many ticks
}

TEST_F(TickTest, ListenersSeeTheFramesThatPlayingClipsHaveMovedTo) {
  auto c = make_clip(boxed_clip(10));
  stage.root().add_child(c);
  std::vector<int> seen;
  stage.on_frame([&] { seen.push_back(c->current_frame()); });
  run_ticks(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
}

TEST_F(TickTest, JumpsTakeEffectAtOnceAndAPlayingJumpShowsTheNextFrameNextTick) {
  auto c = make_clip(boxed_clip(10));
  stage.root().add_child(c);
  std::vector<int> seen;
  int tick = 0;
  stage.on_frame([&] {
    ++tick;
    seen.push_back(c->current_frame());
    if (tick == 1) {
      // The jump happens after this tick's clip movement, so frame 6 is visible to the rest of the
      // handler and the next tick moves on to 7.
      c->goto_and_play(6);
      seen.push_back(c->current_frame());  // the rest of the handler sees frame 6
    }
  });
  run_ticks(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 6, 7}));
}

TEST_F(TickTest, ClipsOffTheScreenDoNotMove) {
  auto c = make_clip(boxed_clip(10));
  // The clip was never added to the root, so ticks pass without moving it although it is playing.
  run_ticks(3);
  EXPECT_EQ(c->current_frame(), 1);
}

TEST_F(TickTest, ListenersAttachedOrDetachedDuringATick) {
  std::vector<std::string> log;
  FrameListener a, b, late;
  a = stage.on_frame([&] {
    log.push_back("a");
    // This runs again on the second tick, so off_frame must accept a listener that is already
    // detached.
    stage.off_frame(b);  // b, later in this pass, does not run
    if (!late) late = stage.on_frame([&] { log.push_back("late"); });
  });
  b = stage.on_frame([&] { log.push_back("b"); });
  run_ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));  // "late" waits for the next tick
  run_ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "late"}));

  FrameListener self;
  int runs = 0;
  // The lambda captures `self` by reference because the handle is assigned only after on_frame
  // returns; the first tick comes later.
  self = stage.on_frame([&] {
    ++runs;
    stage.off_frame(self);  // detaching itself is safe
  });
  run_ticks(3);
  EXPECT_EQ(runs, 1);
}

TEST_F(TickTest, FrameRateZeroFreezesClipsListenersAndMotionsButNotTimers) {
  auto c = make_clip(boxed_clip(100));
  stage.root().add_child(c);
  int listener_runs = 0;
  stage.on_frame([&] { ++listener_runs; });
  auto m = stage.start_motion(c, Property::kX, 0, 100, 1.0);
  run_ms(500);
  const int frame = c->current_frame();
  const double x = c->x();
  bool timer_fired = false;
  // Due 300 ms from now, which falls within the 2000 ms during which the frame rate is zero.
  loop.after_ms(300, [&] { timer_fired = true; });

  stage.set_frame_rate(0);
  const int runs = listener_runs;
  run_ms(2000);
  EXPECT_EQ(c->current_frame(), frame);
  EXPECT_EQ(listener_runs, runs);
  EXPECT_EQ(c->x(), x);
  EXPECT_TRUE(timer_fired);

  stage.set_frame_rate(24);
  // One tick's worth of time: one more frame, and 100 / 24, about 4.17, more in x. Had the motion
  // kept counting during the freeze, it would already stand at 100.
  run_ms(1000.0 / 24);
  EXPECT_EQ(c->current_frame(), frame + 1);
  EXPECT_NEAR(c->x(), x + 100.0 / 24, 1e-3);  // the motion goes on from where it stood
}

TEST_F(TickTest, SettingTheSameFrameRateKeepsTheTickPhase) {
  run_ms(20);
  stage.set_frame_rate(24);
  // The total is just past one period of 41.67 ms. If setting the rate restarted the period, the
  // first tick would come at about 61.67 ms and the count would still be 0.
  run_ms(1000.0 / 24 - 20 + 0.01);
  EXPECT_EQ(stage.tick_count(), 1u);
}

TEST_F(TickTest, AMotionEndingBetweenTwoTicksIsSeenAsEndedByTheNextTicksListeners) {
  auto box = make_clip(boxed_clip(1));
  stage.root().add_child(box);
  // Ends at 0.35 s, between tick 8 (0.333 s) and tick 9 (0.375 s).
  auto motion = stage.start_motion(box, Property::kX, 0, 100, 0.35);
  bool ended = false;
  motion->on_finish([&] { ended = true; });
  std::vector<std::pair<bool, double>> seen;  // by tick: ended, x
  stage.on_frame([&] { seen.push_back({ended, box->x()}); });
  run_ticks(9);
  ASSERT_EQ(seen.size(), 9u);
  // Indexes start at 0, so seen[7] is tick 8, the last one before the motion ends.
  EXPECT_FALSE(seen[7].first);
  EXPECT_TRUE(seen[8].first);
  EXPECT_EQ(seen[8].second, 100);
}

TEST_F(TickTest, PresenterRunsAfterListenersAndMotions) {
  std::vector<std::string> log;
  stage.on_frame([&] { log.push_back("listener"); });
  stage.set_presenter([&] { log.push_back("draw"); });
  run_ticks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"listener", "draw"}));
}

}  // namespace
}  // namespace lullabo
