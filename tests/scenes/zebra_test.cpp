// The zebra's three scenes traced on the virtual clock with scripted taps, on
// a stand-in scene file with the frame layouts its rules rely on. Every
// stand-in box is 80 x 80, so a clip's width and height are 80.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/zebra_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

constexpr double kBox = test::stand_in_detail::kBox;

const std::vector<StandIn> kZebra[3] = {
    // Scene 1 is a fill layout: the container's origin is the screen's centre.
    {{"zebra3", 20, 200, 200},  // walks on 1, waits on 2, jumps 3-20
     {"marker", 1, 400, 200},
     {"marker1", 1, 100, 200}},
    {{"zebra1", 60, 0, 400},  // waits on 3, head-shake 3-60
     {"zebra2", 13, 0, 500},
     {"zebra3", 13, 0, 600},
     {"zebra4", 30, 500, 300},
     {"marker1", 1, 0, 400},
     {"marker2", 1, 0, 500},
     {"marker3", 1, 0, 600},
     {"marker1_1", 1, 200, 400},
     {"marker2_1", 1, 240, 500},
     {"marker3_1", 1, 280, 600},
     {"marker", 1, 1100, 300},
     {"marker4", 1, 300, 700},
     {"marker4_1", 1, 500, 700},
     {"marker4_2", 1, 900, 700},
     {"para", 36, 700, 300}},
    {{"car", 70, 600, 600},  // drives 1-60 and 61-70
     {"marker", 1, 1000, 400},
     {"marker1", 1, 100, 300}}};

class ZebraTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}) { TraceHarness::start<zebra_act>("zebra", kZebra, screen); }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
  bool gun_live() {
    return clip("zebra4")->has_tap_handler() && clip("zebra2")->has_tap_handler() && clip("zebra3")->has_tap_handler();
  }
};

TEST_F(ZebraTest, TheWalkerWaitsAtItsMarkerForATapJumpsLeavesLeftAndComesBackFromTheRight) {
  start();
  DisplayObject* z = object("zebra3");
  Clip* walker = clip("zebra3");
  int ticks = 0;
  while (!walker->has_tap_handler() && ticks < 100) {
    EXPECT_EQ(walker->current_frame(), 1);
    tap_clip("zebra3");  // nothing while it walks
    EXPECT_FALSE(walker->is_playing());
    run_tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 22);  // 200 - 5 x 21 = 95, the first x left of marker1; it stops on the next check
  EXPECT_EQ(z->x(), 95);
  EXPECT_EQ(walker->current_frame(), 2);
  run_ticks(5);
  EXPECT_EQ(z->x(), 95);
  tap_clip("zebra3");
  EXPECT_FALSE(walker->has_tap_handler());
  EXPECT_EQ(walker->current_frame(), 3);
  EXPECT_EQ(c->state("_tap"), 1);
  run_to_frame("zebra3", 13);
  EXPECT_EQ(sound_plays("AS_zebra_sc1_6_zebra_jump"), 1);
  EXPECT_EQ(z->x(), 95);                             // the code does not move it during the jump
  run_until([&] { return c->state("done") == 1; });  // the check of the tick it shows its last frame
  EXPECT_EQ(walker->current_frame(), 1);
  EXPECT_EQ(walker->current_frame(), 1);
  EXPECT_EQ(z->x(), -1024 / 2 - 100 - 5);  // placed, then the walk-off of the same check
  EXPECT_FALSE(walker->has_tap_handler());
  // -W/2 - 2 x width = -672 is passed after 11 more steps; that check puts it back at marker.x.
  run_ticks(11);
  EXPECT_EQ(z->x(), 400);
  EXPECT_EQ(c->state("_tap"), 0);
  EXPECT_EQ(c->state("done"), 0);
  run_tick();
  EXPECT_EQ(z->x(), 395);
  EXPECT_FALSE(walker->has_tap_handler());
}

TEST_F(ZebraTest, NoRacerTakesTapsBeforeTheFirstHasArrivedAndThenTheGunIsLive) {
  start();
  run_to_scene(2);
  run_tick();
  DisplayObject* z1 = object("zebra1");
  EXPECT_EQ(z1->x(), -kBox + 8);
  tap_clip("zebra4");
  tap_clip("zebra2");
  EXPECT_FALSE(clip("zebra4")->is_playing());
  EXPECT_EQ(c->state("_tap1"), 0);
  run_until([&] { return gun_live(); });
  EXPECT_EQ(z1->x(), 200);  // -80 + 8 x 35
  EXPECT_TRUE(clip("zebra1")->has_tap_handler());
  EXPECT_EQ(clip("zebra1")->current_frame(), 3);
}

TEST_F(ZebraTest, TheHeadShakeAndTheGunExcludeEachOther) {
  start();
  run_to_scene(2);
  run_until([&] { return gun_live(); });
  run_tick();
  // The head-shake: the gun is off until it ends.
  tap_clip("zebra1");
  EXPECT_EQ(c->state("done1"), 1);
  EXPECT_EQ(clip("zebra1")->current_frame(), 3);
  EXPECT_FALSE(clip("zebra1")->has_tap_handler());
  for (int i = 0; i < 40; ++i) {
    run_tick();
    ASSERT_FALSE(clip("zebra4")->has_tap_handler() || clip("zebra2")->has_tap_handler()) << "tick " << i;
  }
  tap_clip("zebra2");
  EXPECT_EQ(c->state("_tap2"), 0);
  EXPECT_GE(sound_plays("AS_zebra_sc2_6_headshake"), 4);
  // Its last frame: the head-shake and zebra4's gun handlers come back, it waits on 3.
  run_until([&] { return c->state("done1") == 0; });
  EXPECT_EQ(clip("zebra1")->current_frame(), 3);
  EXPECT_FALSE(clip("zebra1")->is_playing());
  EXPECT_TRUE(gun_live());
  // The gun: the head-shake is off until zebra1 has started over and arrived again.
  tap_clip("zebra3");
  EXPECT_EQ(c->state("_tap1"), 1);
  EXPECT_EQ(c->state("_tap2"), 1);
  EXPECT_EQ(c->state("_tap3"), 1);
  EXPECT_TRUE(clip("zebra4")->is_playing());
  EXPECT_FALSE(clip("zebra1")->has_tap_handler());
  tap_clip("zebra1");
  EXPECT_EQ(c->state("done1"), 0);
  run_to_frame("zebra4", 16);
  EXPECT_EQ(sound_plays("AS_zebra_sc2_1_zebra_gun"), 1);
  run_until([&] { return c->state("_tap1") == 0; });
  EXPECT_FALSE(clip("zebra1")->has_tap_handler());
  run_until([&] { return clip("zebra1")->has_tap_handler(); });
  EXPECT_EQ(object("zebra1")->x(), 200);
}

TEST_F(ZebraTest, TheGunSendsTheRacersOffAtTheirSpeedsAndEachStartsOverOnItsOwn) {
  start();
  run_to_scene(2);
  run_until([&] { return gun_live(); });
  tap_clip("zebra4");
  run_to_frame("zebra4", 21);
  run_tick();  // the check of zebra4's frame 21, then one more step
  for (const char* flag : {"_tap1_1", "_tap2_2", "_tap3_3", "_tap4"}) EXPECT_EQ(c->state(flag), 1) << flag;
  EXPECT_FALSE(gun_live());
  EXPECT_EQ(clip("zebra1")->current_frame(), 1);
  EXPECT_TRUE(clip("zebra2")->is_playing());
  EXPECT_TRUE(clip("zebra3")->is_playing());
  const double x1 = object("zebra1")->x(), x2 = object("zebra2")->x();
  run_tick();
  EXPECT_EQ(object("zebra1")->x(), x1 + 10);
  EXPECT_EQ(object("zebra2")->x(), x2 + 15);
  // zebra2 and zebra3 start over first: their own flags fall, zebra1's stay.
  run_until([&] { return c->state("_tap2") == 0; });
  EXPECT_EQ(c->state("_tap2_2"), 0);
  EXPECT_EQ(object("zebra2")->x(), -object("zebra2")->width());  // its walk cycle beside it counts
  EXPECT_EQ(clip("zebra2")->current_frame(), 1);
  EXPECT_EQ(c->state("_tap1"), 1);
  EXPECT_EQ(c->state("_tap1_1"), 1);
  // The footsteps end once zebra1 is past marker.x - its width.
  run_until([&] { return c->state("_tap4") == 0; });
  // tested before the tick's step of 10
  EXPECT_GT(object("zebra1")->x(), 1100 - kBox + 10);
  EXPECT_LE(object("zebra1")->x(), 1100 - kBox + 20);
  run_until([&] { return c->state("_tap1") == 0; });
  EXPECT_EQ(c->state("_tap1_1"), 0);
  EXPECT_EQ(object("zebra1")->x(), -kBox);
}

struct TurnCase {
  Point screen;
  double start, right_turn;  // the parachute's start x and the x at which it turns back left
};

class ZebraParachute : public ZebraTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ZebraParachute, ItDriftsRightToItsTurnByTheAspectThenLeftToHalfItsWidth) {
  start(GetParam().screen);
  run_to_scene(2);
  DisplayObject* p = object("para");
  EXPECT_EQ(p->x(), GetParam().start);
  EXPECT_EQ(p->y(), 700);
  double furthest = p->x();
  while (p->x() >= furthest) {
    furthest = p->x();
    run_tick();
  }
  EXPECT_EQ(furthest, GetParam().right_turn);
  EXPECT_EQ(c->state("_para"), 1);
  tap_clip("para");  // a tap plays it without stopping the drift
  EXPECT_TRUE(clip("para")->is_playing());
  double nearest = p->x();
  while (p->x() <= nearest) {
    nearest = p->x();
    run_tick();
  }
  EXPECT_EQ(nearest, kBox / 2);
  EXPECT_EQ(c->state("_para"), 0);
  EXPECT_EQ(sound_plays("AS_zebra_sc2_2_zebra_parachute"), 1);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ZebraParachute,
                         ::testing::Values(TurnCase{{1024, 768}, 300, 900},                 // marker4 to marker4_2
                                           TurnCase{{1920, 1080}, 500, 1100 - kBox / 2}));  // marker4_1 to marker - w/2

TEST_F(ZebraTest, TheCarDrivesOneHalfPerTapHoldingTheEndOfEachAndIgnoresTapsOnTheWay) {
  start();
  to_scene(3);
  Clip* car = clip("car");
  Clip* wheel = clip("car.car_1.car_2.wheel1");
  EXPECT_FALSE(wheel->is_playing());
  for (const int end : {60, 70, 60}) {
    tap_clip("car");
    EXPECT_FALSE(car->has_tap_handler());
    EXPECT_TRUE(wheel->is_playing());
    run_ticks(5);
    tap_clip("car");  // on the way: nothing
    run_until([&] { return !car->is_playing(); });
    EXPECT_EQ(car->current_frame(), end);
    EXPECT_FALSE(wheel->is_playing());
    EXPECT_TRUE(car->has_tap_handler());
    run_ticks(3);
    EXPECT_EQ(car->current_frame(), end);
  }
  EXPECT_EQ(sound_plays("AS_zebra_sc3_1_car"), 3);  // frames 2, 62 and 2 again
}

TEST_F(ZebraTest, TheFallingSkaterStopsWhileItsTapAnimationPlaysAndTheOtherNeverStops) {
  start();
  to_scene(3);
  DisplayObject* z3 = object("zebra3");
  DisplayObject* z4 = object("zebra4");
  tap_clip("zebra3");
  const Point at3{z3->x(), z3->y()}, at4{z4->x(), z4->y()};
  run_tick();
  EXPECT_EQ(z3->x(), at3.x);
  EXPECT_EQ(z3->y(), at3.y);
  EXPECT_EQ(z4->x(), at4.x - 5);
  EXPECT_DOUBLE_EQ(z4->y(), at4.y + 0.3);
  run_until([&] { return c->state("_tap3") == 0; });
  run_tick();
  EXPECT_EQ(z3->x(), at3.x + 5);
  EXPECT_EQ(sound_plays("AS_zebra_sc3_4_purple_zebra_skate_fall"), 1);
}

}  // namespace
}  // namespace lullabo
