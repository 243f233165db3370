// The moose's three scenes traced on the virtual clock with scripted taps,
// on a stand-in scene file with the frame layouts its rules rely on. Every
// stand-in box is 80 x 80, so a clip's width and height are 80.
#include <gtest/gtest.h>

#include "scenes/moose_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

// Positions below are often written with this, but plain numbers such as 308 and 290 ticks hold
// just while it is 80.
constexpr double kBox = test::stand_in_detail::kBox;

// One list per scene, scene n at index n - 1. An entry gives the clip's name, its frame count and
// then x and y; a dotted name is a path to a nested clip. A clip left out here, such as
// moose1.mooseClipMask.mainClip, can still be looked up.
const std::vector<StandIn> kMoose[3] = {
    {{"moose1", 60, 300, 100},
     {"moose3", 118, 600, 700},  // idle 2-30, tap animation 32-118
     {"marker", 1, 900, 300},
     {"duck1", 36, 500, 400},
     {"duck2", 40, 450, 475},
     {"house", 40, 100, 600}},
    {{"moose2", 50}, {"moose3", 44}, {"moose4", 36, 200, 300, false}, {"marker", 1, 0, 300}, {"marker1", 1, 1000, 300}},
    {{"moose3", 24, 200, 100},
     {"marker", 1, 0, 400},
     {"marker1", 1, 1000, 400},
     {"moose4_boy", 192, 100, 600},
     {"moose4_boy.moose4_boy1.moose4", 25}}};  // stands on 1, walks 2-25

class MooseTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}) { TraceHarness::start<moose_act>("moose", kMoose, screen); }
  // The extra 1500 ms lets the scene's movers travel, so tests that check a starting position call
  // run_to_scene directly.
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
};

TEST_F(MooseTest, TheWalkerSlidesInUntilItReachesTheOtherMooseThenIdlesAndOnlyThenTakesTaps) {
  start();
  DisplayObject* m = object("moose3");
  EXPECT_EQ(m->x(), 900 + kBox);  // marker.x + its width
  Clip* walker = clip("moose3");
  int ticks = 0;
  // The limit of 200 ends the loop if the walker never arrives, so the test fails on the tick
  // count instead of hanging.
  while (!walker->is_playing() && ticks < 200) {
    EXPECT_EQ(walker->current_frame(), 1);
    EXPECT_FALSE(walker->has_tap_handler()) << "tick " << ticks;
    run_tick();
    ++ticks;
  }
  // 980 - 8 x 84 = 308, the first x at most 1.05 x 300
  EXPECT_EQ(ticks, 85);
  // After 83 steps x is 316, still above 315, so the 84th step is the last. The loop counts one
  // tick more than the steps.
  EXPECT_EQ(m->x(), 308);
  EXPECT_TRUE(walker->has_tap_handler());
  // The idle loop is 29 frames long, so 90 ticks go round it about three times.
  for (int i = 0; i < 90; ++i) {
    run_tick();
    EXPECT_GE(walker->current_frame(), 2);
    EXPECT_LE(walker->current_frame(), 30);  // 31 is sent back to 2 before anyone sees it
  }
  EXPECT_EQ(m->x(), 308);
}

TEST_F(MooseTest, ATapOnTheArrivedWalkerPlaysItsTapAnimationOnceAndItsBarkKeepsTheHouseFromTaps) {
  start();
  run_until([&] { return clip("moose3")->has_tap_handler(); });
  run_ticks(3);
  tap_clip("moose3");
  Clip* walker = clip("moose3");
  // The tap jumps straight to 32 without waiting for a tick or for the idle loop to finish.
  EXPECT_EQ(walker->current_frame(), 32);
  EXPECT_FALSE(walker->has_tap_handler());
  EXPECT_EQ(c->state("_tap2_2"), 1);
  run_to_frame("moose3", 107);
  EXPECT_EQ(sound_plays("anim_moose_sc1_2_lickingwater"), 4);
  EXPECT_EQ(sound_plays("anim_moose_sc1_7_mooseBark"), 1);
  EXPECT_FALSE(clip("house")->mouse_enabled());
  run_to_frame("moose3", 118);
  EXPECT_TRUE(walker->has_tap_handler());
  EXPECT_EQ(c->state("_tap2_2"), 0);
  run_ticks(3);  // plays on through frame 1 into the idle loop
  EXPECT_EQ(walker->current_frame(), 3);
  EXPECT_TRUE(clip("house")->mouse_enabled());
}

TEST_F(MooseTest, TheDucksStartOverAsAPairOnceTheFirstIsAWidthPastTheLeftEdge) {
  start();
  DisplayObject* d1 = object("duck1");
  DisplayObject* d2 = object("duck2");
  run_tick();
  EXPECT_DOUBLE_EQ(d1->x(), 498);
  EXPECT_DOUBLE_EQ(d1->y(), 400.4);
  // (500 + 80) / 2 = 290 ticks bring duck1 to -80; the check of that tick starts them over
  run_ticks(288);
  EXPECT_DOUBLE_EQ(d1->x(), -78);
  run_tick();
  EXPECT_DOUBLE_EQ(d1->x(), 900);
  EXPECT_DOUBLE_EQ(d1->y(), 300 - kBox);  // marker.y - its height
  // duck2 keeps its offset from duck1: it began 50 to the left and 75 below (450, 475 against 500,
  // 400) and gets the same gap here.
  EXPECT_DOUBLE_EQ(d2->x(), 850);
  EXPECT_DOUBLE_EQ(d2->y(), 300 - kBox + 75);
}

TEST_F(MooseTest, TheThinkingMoosesBubbleGetsItsMaskWhenItShowsFrameThree) {
  start();
  Clip* main = clip("moose1.mooseClipMask.mainClip");
  DisplayObject* mask = object("moose1.mooseClipMask.maskClip");
  EXPECT_EQ(main->mask(), nullptr);
  tap_clip("moose1");
  run_tick();
  EXPECT_EQ(clip("moose1")->current_frame(), 2);
  EXPECT_EQ(main->mask(), nullptr);
  EXPECT_EQ(sound_plays("anim_moose_sc1_4_thinking"), 1);
  // The mask comes with frame 3 and not with the tap: frame 2 has already played its sound while
  // the mask was still null.
  run_tick();
  EXPECT_EQ(main->mask(), mask);
}

TEST_F(MooseTest, ATapOnTheSleeperPlaysTheGolferAndTheSleeperFollowsAtTheGolfersFrame22) {
  start();
  to_scene(2);
  tap_clip("moose3");
  EXPECT_TRUE(clip("moose2")->is_playing());
  EXPECT_EQ(c->state("_tap"), 1);
  // On this tick the golfer's frame 22 has cleared _tap, but the sleeper still shows 1. Its first
  // step comes a tick later, so the two then show 23 and 2.
  run_to_frame("moose2", 22);
  EXPECT_EQ(clip("moose3")->current_frame(), 1);
  EXPECT_EQ(c->state("_tap"), 0);
  run_tick();
  EXPECT_EQ(clip("moose2")->current_frame(), 23);
  EXPECT_EQ(clip("moose3")->current_frame(), 2);
  run_ticks(5);
  EXPECT_EQ(sound_plays("anim_moose_sc2_1_sleepinghurt"), 1);  // its frame 7
  EXPECT_EQ(sound_plays("anim_moose_sc2_1_golf"), 1);
}

TEST_F(MooseTest, TheWalkingMooseStopsForItsCallThenWalksOnFromWhereItStood) {
  start();
  to_scene(2);
  DisplayObject* m = object("moose4");
  const double x0 = m->x();
  run_tick();
  EXPECT_EQ(m->x(), x0 + 5);
  tap_clip("moose4");
  run_tick();
  const double stood = m->x();
  // The tick after the tap adds nothing to x, so the tap stops the walk at once.
  EXPECT_EQ(stood, x0 + 5);
  int ticks = 0;
  while (c->state("_tap1") == 1 && ticks < 100) {
    EXPECT_EQ(m->x(), stood) << "tick " << ticks;
    run_tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 35);  // frames 2 to 36; the last-frame row rests it on 1
  EXPECT_EQ(clip("moose4")->current_frame(), 1);
  EXPECT_FALSE(clip("moose4")->is_playing());
  EXPECT_EQ(sound_plays("anim_moose_sc2_3_walkingmoosecall"), 1);
  // The walk resumes with a plain step of 5 and does not make up for the ticks it stood still.
  run_tick();
  EXPECT_EQ(m->x(), stood + 5);
}

TEST_F(MooseTest, TheWalkingMooseStartsAtTheMarkerAndWrapsAWidthPastMarker1) {
  start({1920, 1080});
  run_to_scene(2);
  DisplayObject* m = object("moose4");
  EXPECT_EQ(m->x(), -kBox / 2);
  double furthest = m->x();
  // x grows until the wrap, so the first tick that lowers it ends the loop and furthest keeps the
  // last x before it. From -40, 224 steps of 5 reach 1080.
  for (int i = 0; i < 400 && m->x() >= furthest; ++i) {
    furthest = m->x();
    run_tick();
  }
  EXPECT_GE(furthest, 1000 + kBox);
  EXPECT_LT(furthest, 1000 + kBox + 5);
  EXPECT_EQ(m->x(), -kBox / 2 + 5);  // placed back, then walked on in the same check
}

// With boxes of 80, half a width puts the line at 1040 and a whole width puts it at 1080.
struct DriftCase {
  Point screen;
  double past;  // widths past marker1 where the boat starts over
};

// MooseTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MooseDrift : public MooseTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(MooseDrift, TheBoatDriftsFasterFromATapToTheEndOfItsPassAndStartsOverByTheAspect) {
  start(GetParam().screen);
  run_to_scene(3);
  DisplayObject* b = object("moose3");
  EXPECT_EQ(b->x(), 0);
  EXPECT_EQ(b->y(), 400);
  run_tick();
  EXPECT_EQ(b->x(), 5);
  tap_clip("moose3");
  EXPECT_EQ(sound_plays("anim_moose_sc3_7_boat"), 1);
  EXPECT_FALSE(clip("moose3")->has_tap_handler());
  run_tick();
  // The tap raises the step from 5 to 15, which lasts until the boat starts over.
  EXPECT_EQ(b->x(), 20);
  double furthest = b->x();
  for (int i = 0; i < 200 && b->x() >= furthest; ++i) {
    furthest = b->x();
    run_tick();
  }
  const double line = 1000 + GetParam().past * kBox;
  // The boat is placed back in the tick whose step reaches the line, so the last x seen lies less
  // than or exactly one step short of it. For 1040 that is 1025, for 1080 it is 1070.
  EXPECT_GE(furthest + 15, line);
  EXPECT_LT(furthest, line);
  // It starts over half a width left of the marker, though it entered the scene at the marker
  // itself. Unlike moose4 in scene 2, it takes no step in the tick that places it back.
  EXPECT_EQ(b->x(), -kBox / 2);
  EXPECT_EQ(c->state("_tap"), 0);
  EXPECT_TRUE(clip("moose3")->has_tap_handler());
  run_tick();
  EXPECT_EQ(b->x(), -kBox / 2 + 5);
}

INSTANTIATE_TEST_SUITE_P(Aspects, MooseDrift,
                         ::testing::Values(DriftCase{{1024, 768}, 0.5}, DriftCase{{1920, 1080}, 1}));

TEST_F(MooseTest, TheGroupWalksItsPathOnATapAndHoldsItsLastFrameWithTheMooseAtRest) {
  start();
  to_scene(3);
  const std::string rider = "moose4_boy.moose4_boy1.moose4";
  tap_clip(rider);
  EXPECT_FALSE(clip(rider)->has_tap_handler());
  EXPECT_EQ(clip(rider)->current_frame(), 2);
  // This wait is meant to run out: 60 is its limit, and the check below confirms that frame 1 did
  // not end it.
  run_to_frame(rider, 1, 60);  // its walk cycle goes round from 2, never through 1
  EXPECT_NE(clip(rider)->current_frame(), 1);
  run_to_frame("moose4_boy", 192);
  Clip* group = clip("moose4_boy");
  EXPECT_FALSE(group->is_playing());
  // The group's last frame also rests the rider on 1 and gives back its handler; the rider's own
  // cycle would go on.
  EXPECT_EQ(clip(rider)->current_frame(), 1);
  EXPECT_FALSE(clip(rider)->is_playing());
  EXPECT_TRUE(clip(rider)->has_tap_handler());
  EXPECT_GE(sound_plays("anim_moose_sc3_8_waterFootSteps"), 1);
  // More ticks show that the group stays on 192 and does not loop back to 1.
  run_ticks(5);
  EXPECT_EQ(group->current_frame(), 192);
}

}  // namespace
}  // namespace lullabo
