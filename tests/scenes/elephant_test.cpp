// The elephant's three scenes traced on the virtual clock with scripted taps,
// on a stand-in scene file with the frame layouts its rules rely on.
#include <gtest/gtest.h>

#include "scenes/elephant_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

const std::vector<StandIn> kElephant[3] = {{{"marker", 1, 100, 300},
                                            {"marker1", 1, 700, 300},
                                            {"boy_girl_elephant.elephant1", 20},
                                            {"boy_girl_elephant.boy", 400},  // long enough to outlast a walk
                                            {"boy_girl_elephant.girl", 60}},
                                           {{"elephant2", 80},  // idles on 1-51, taps from 53, back at 80
                                            {"bird", 40, {}, {}, false},
                                            {"bird.bird_1", 8}},
                                           {{"elephant1", 100},  // first animation 1-55, second 56-100
                                            {"elephant3", 20},
                                            {"water_fish", 12}}};

class ElephantTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}) { TraceHarness::start<elephant_act>("elephant", kElephant, screen); }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
  static constexpr const char* kGroup = "boy_girl_elephant";
};

struct GroupCase {
  Point screen;
  double past;  // group widths past marker1 where it starts over
};

class ElephantGroup : public ElephantTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(ElephantGroup, WalksFromMarkerToItsEndLineAndStartsOverWithoutResettingItsChildren) {
  start(GetParam().screen);
  DisplayObject* g = object(kGroup);
  const double w = g->width(), h = g->height();
  EXPECT_EQ(g->x(), 100 - w);
  EXPECT_EQ(g->y(), 300 - h / 2);
  run_tick();
  EXPECT_EQ(g->x(), 100 - w + 5);
  EXPECT_EQ(g->y(), 300 - h / 2 + 1);

  tap_clip("boy_girl_elephant.boy");
  double furthest = g->x();
  for (int i = 0; i < 400 && g->x() >= furthest; ++i) {
    furthest = g->x();
    run_tick();
  }
  EXPECT_EQ(g->x(), 100 - w);  // back at the start
  const double line = 700 + GetParam().past * w;
  EXPECT_GE(furthest + 5, line);
  EXPECT_LT(furthest, line);
  EXPECT_TRUE(clip("boy_girl_elephant.boy")->is_playing());  // the boy plays on
}

INSTANTIATE_TEST_SUITE_P(Aspects, ElephantGroup,
                         ::testing::Values(GroupCase{{1024, 768}, 0.25}, GroupCase{{1920, 1080}, 0}));

TEST_F(ElephantTest, TheWalkingElephantSoundsOncePerTapUntilItIsTappableAgain) {
  start();
  tap_clip("boy_girl_elephant.elephant1");
  tap_clip("boy_girl_elephant.elephant1");  // while it is not tappable
  EXPECT_EQ(sound_plays("anim_elephant_sc1_3_elephant walking"), 1);
  EXPECT_FALSE(clip("boy_girl_elephant.elephant1")->mouse_enabled());
  run_ms(kSoundMs + 50);  // the bank makes it tappable at the end of its sound
  EXPECT_TRUE(clip("boy_girl_elephant.elephant1")->mouse_enabled());
  tap_clip("boy_girl_elephant.elephant1");
  EXPECT_EQ(sound_plays("anim_elephant_sc1_3_elephant walking"), 2);
}

TEST_F(ElephantTest, TheIdlingElephantJumpsToItsTapAnimationAndIgnoresTapsUntilItIdlesAgain) {
  start();
  to_scene(2);
  Clip* e = clip("elephant2");
  for (int i = 0; i < 60; ++i) {
    run_tick();
    EXPECT_LE(e->current_frame(), 52) << "tick " << i;  // frames 1 to 51 are what is seen
  }
  tap_clip("elephant2");
  EXPECT_EQ(e->current_frame(), 53);
  run_ticks(3);
  tap_clip("elephant2");  // nothing: its handler is off
  run_ticks(1);
  EXPECT_EQ(e->current_frame(), 57);
  run_ticks(23);  // the last frame: idling again from frame 1 with its handler back
  EXPECT_EQ(e->current_frame(), 1);
  EXPECT_TRUE(e->is_playing());
  EXPECT_TRUE(e->has_tap_handler());
  EXPECT_EQ(sound_plays("anim_elephant_sc2_1_jumping elphant"), 1);
}

TEST_F(ElephantTest, TheBirdHoldsItsLastFrameAndTheNextTapFliesTheWholeFlightAgain) {
  start();
  to_scene(2);
  tap_clip("bird");
  EXPECT_EQ(clip("bird.bird_1")->current_frame(), 2);
  run_ticks(39);
  EXPECT_EQ(clip("bird")->current_frame(), 40);
  EXPECT_FALSE(clip("bird")->is_playing());
  EXPECT_EQ(clip("bird.bird_1")->current_frame(), 1);
  EXPECT_FALSE(clip("bird.bird_1")->is_playing());
  EXPECT_EQ(sound_plays("anim_elephant_sc2_6_bird"), 2);
  run_ms(500);
  tap_clip("bird");
  run_ticks(40);
  EXPECT_EQ(sound_plays("anim_elephant_sc2_6_bird"), 4);  // frames 5 and 31 again
}

TEST_F(ElephantTest, TheBathingElephantPicksItsAnimationByWhetherTheOtherWasTappedFirst) {
  start();
  to_scene(3);
  EXPECT_EQ(c->state("_tap"), 0);

  tap_clip("elephant3");
  EXPECT_EQ(c->state("_tap"), 1);
  run_ticks(2);
  tap_clip("elephant1");  // elephant3 still plays: the second animation
  EXPECT_EQ(clip("elephant1")->current_frame(), 56);
  EXPECT_FALSE(clip("elephant1")->has_tap_handler());
  EXPECT_FALSE(clip("elephant3")->has_tap_handler());
  run_ticks(30);
  EXPECT_EQ(sound_plays("anim_elephant_sc3_3_spitting elephant"), 1);  // frame 86
  EXPECT_EQ(c->state("_tap"), 0);                                      // elephant3 has finished
  run_ticks(15);
  EXPECT_EQ(clip("elephant1")->current_frame(), 1);
  EXPECT_FALSE(clip("elephant1")->is_playing());
  EXPECT_TRUE(clip("elephant1")->has_tap_handler());
  EXPECT_TRUE(clip("elephant3")->has_tap_handler());

  run_ms(500);
  tap_clip("elephant1");  // alone: frames 1 to 55, and elephant3 ignores taps meanwhile
  EXPECT_FALSE(clip("elephant3")->has_tap_handler());
  EXPECT_TRUE(clip("elephant1")->has_tap_handler());
  run_ticks(54);
  EXPECT_EQ(clip("elephant1")->current_frame(), 1);
  EXPECT_EQ(sound_plays("anim_elephant_sc3_3_spitting elephant"), 2);  // frame 35
  EXPECT_TRUE(clip("elephant3")->has_tap_handler());
}

TEST_F(ElephantTest, TheFishHoldsItsLastFrameAndPlaysAgainFromTheStart) {
  start();
  to_scene(3);
  tap_clip("water_fish");
  run_ticks(11);
  EXPECT_EQ(clip("water_fish")->current_frame(), 12);
  EXPECT_FALSE(clip("water_fish")->is_playing());
  tap_clip("water_fish");
  run_tick();
  EXPECT_EQ(clip("water_fish")->current_frame(), 1);
}

}  // namespace
}  // namespace lullabo
