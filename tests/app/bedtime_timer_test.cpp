// The bedtime timer on the virtual clock: when the good-night screen is to be
// made ready, and when the minutes are up.
#include <gtest/gtest.h>

#include "app/bedtime.h"
#include "platform/clock.h"
#include "platform/event_loop.h"

namespace lullabo {
namespace {

// Each test puts a VirtualClock under an EventLoop, arms a BedtimeTimer on that loop and moves
// time on by hand with advance_ms, so no real minutes pass. The callbacks note that they ran, and
// the notes are compared once the advance is over.
TEST(BedtimeTimer, SaysAMinuteAheadWhenBedtimeNearsAndAtOnceForAfterThisSong) {
  struct Case {
    BedtimeChoice choice;
    double near_at_ms;     // -1: never
    double expires_at_ms;  // -1: never
  };
  const Case cases[] = {
      {BedtimeChoice::kOff, -1, -1},
      {BedtimeChoice::kAfterThisSong, 0, -1},
      {BedtimeChoice::k10Minutes, 9 * 60'000.0, 10 * 60'000.0},
      {BedtimeChoice::k30Minutes, 29 * 60'000.0, 30 * 60'000.0},
  };
  for (const Case& c : cases) {
    VirtualClock clock;
    EventLoop loop(clock);
    BedtimeTimer timer(loop);
    double near = -1, expired = -1;
    timer.arm(
        c.choice, [&] { expired = to_ms(clock.now()); }, [&] { near = to_ms(clock.now()); });
    loop.advance_ms(clock, 40 * 60'000.0);
    EXPECT_DOUBLE_EQ(near, c.near_at_ms) << int(c.choice);
    EXPECT_DOUBLE_EQ(expired, c.expires_at_ms) << int(c.choice);
  }
}

TEST(BedtimeTimer, ArmedAnewForgetsTheNearingOfTheCountBefore) {
  VirtualClock clock;
  EventLoop loop(clock);
  BedtimeTimer timer(loop);
  int nears = 0;
  timer.arm(BedtimeChoice::k10Minutes, nullptr, [&] { ++nears; });
  loop.advance_ms(clock, 5 * 60'000.0);
  // Five minutes in, the first count's notice, due at nine, is still pending. Arming with kOff
  // must drop it, or the 40 minutes that follow would run past it and leave nears at 1.
  timer.arm(BedtimeChoice::kOff, nullptr, [&] { ++nears; });
  loop.advance_ms(clock, 40 * 60'000.0);
  EXPECT_EQ(nears, 0);
}

}  // namespace
}  // namespace lullabo
