// The sheep's three scenes traced on the virtual clock with scripted taps, on
// a stand-in scene file with the frame layouts its rules rely on.
#include <gtest/gtest.h>

#include "scenes/sheep_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

// The frame layouts the rules rely on; the rest come from the rows' own needs.
const std::vector<StandIn> kSheep[3] = {
    {{"bird", 100, {}, {}, false},
     {"bird.bird_1", 12},
     {"man", 45},
     {"windmill", 10},
     {"airBalloon.balloon", 10},
     {"airBalloon.leg", 10}},
    {{"marker", 1, 900, 300},
     {"sheep4", 110, {}, 300},  // walks 1-67, arrives by 78, holds 93, kicks 95-110
     {"sheep5", 160, {}, 400},  // walks 1-84, holds 125, jumps 126-160
     {"ball", 90},              // opening 1-69, goal 70-90
     {"sheep6", 40},
     {"sheep2", 30},
     {"sheep3", 35},
     {"flower", 10},
     {"cloud1", 10},
     {"cloud2", 12},
     {"cloud3", 14}},
    {{"marker", 1, 100, 300}, {"marker1", 1, 700, 300}, {"man", 45}, {"woman", 20}, {"sheep3", 25}, {"sheep1", 20}}};

class SheepTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}) { TraceHarness::start<sheep_act>("sheep", kSheep, screen); }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
};

TEST_F(SheepTest, OneTapOnTheFiddlerStartsTheBirdAndAllFiveSheep) {
  start();
  tap_clip("man");
  run_to_frame("man", 37);
  EXPECT_FALSE(clip("bird")->is_playing());
  run_tick();  // man frame 38: the bird and its wings
  EXPECT_TRUE(clip("bird")->is_playing());
  EXPECT_TRUE(clip("bird.bird_1")->is_playing());
  EXPECT_FALSE(clip("sheep3")->is_playing());
  run_ticks(2);  // frame 40: the five sheep
  for (const char* s : {"sheep1", "sheep2", "sheep3", "sheep4", "sheep5"}) EXPECT_TRUE(clip(s)->is_playing()) << s;
  EXPECT_EQ(sound_plays("anim_sheep_sc1_man_violin"), 1);
}

TEST_F(SheepTest, TheBirdFliesInTwoHalvesOnePerTap) {
  start();
  tap_clip("bird");
  run_ticks(90);
  EXPECT_EQ(clip("bird")->current_frame(), 77);  // first half over
  EXPECT_FALSE(clip("bird")->is_playing());
  EXPECT_EQ(clip("bird.bird_1")->current_frame(), 1);
  EXPECT_EQ(sound_plays("anim_sheep_sc1_bird"), 3);  // frames 2, 32, 58

  tap_clip("bird");
  run_tick();  // frame 78: its sound, and the wings flap again from frame 2
  EXPECT_EQ(sound_plays("anim_sheep_sc1_bird"), 4);
  EXPECT_EQ(clip("bird.bird_1")->current_frame(), 2);
  EXPECT_TRUE(clip("bird.bird_1")->is_playing());
  run_ticks(30);
  EXPECT_EQ(clip("bird")->current_frame(), 100);  // holds its last frame
  EXPECT_FALSE(clip("bird")->is_playing());
  EXPECT_TRUE(clip("bird")->mouse_enabled());

  tap_clip("bird");  // from its last frame it wraps round: the first half again
  run_ticks(2);
  EXPECT_EQ(clip("bird")->current_frame(), 2);
  EXPECT_EQ(sound_plays("anim_sheep_sc1_bird"), 5);
}

TEST_F(SheepTest, WindmillStartsFromItsTapAreaAndTheBalloonFromItsGroup) {
  start();
  tap_clip("cover1");
  tap_clip("airBalloon");
  run_tick();
  EXPECT_TRUE(clip("windmill")->is_playing());
  EXPECT_TRUE(clip("airBalloon.balloon")->is_playing());
  EXPECT_TRUE(clip("airBalloon.leg")->is_playing());
  EXPECT_EQ(sound_plays("anim_sheep_sc1_windmill"), 1);
  EXPECT_EQ(sound_plays("anim_sheep_sc1_parachute"), 1);
}

TEST_F(SheepTest, ScenesChangeAtTicks51And102) {
  start();
  run_to_song_time(25.2);
  EXPECT_EQ(c->scene(), 1);
  run_to_song_time(25.3);
  EXPECT_EQ(c->scene(), 2);
  run_to_song_time(50.7);
  EXPECT_EQ(c->scene(), 2);
  run_to_song_time(50.8);
  EXPECT_EQ(c->scene(), 3);
}

TEST_F(SheepTest, WalkersWalkInThenBecomeKickTargetAndJumper) {
  start();
  run_to_scene(2);
  EXPECT_EQ(clip("sheep4")->x(), 900 + clip("sheep4")->width());
  EXPECT_FALSE(clip("sheep4")->has_tap_handler());
  const double x4 = clip("sheep4")->x(), x5 = clip("sheep5")->x();
  run_ticks(10);
  EXPECT_EQ(clip("sheep4")->x(), x4 - 150);
  EXPECT_EQ(clip("sheep5")->x(), x5 - 100);
  run_to_frame("sheep4", 93);
  EXPECT_FALSE(clip("sheep4")->is_playing());  // arrived
  EXPECT_TRUE(clip("sheep4")->has_tap_handler("sc2_kick_fn"));
  EXPECT_TRUE(clip("sheep6")->has_tap_handler("sc2_kick_fn"));
  EXPECT_EQ(c->state("_hit"), 0);
  EXPECT_FALSE(clip("sheep5")->has_tap_handler());
  run_to_frame("sheep5", 125);
  EXPECT_TRUE(clip("sheep5")->has_tap_handler());
  EXPECT_EQ(clip("sheep5")->x(), x5 - 10 * 83);  // walked on frames 2 to 84: the check first sees frame 2

  tap_clip("sheep5");  // the jumper jumps, then holds its last frame with its handler back
  EXPECT_FALSE(clip("sheep5")->has_tap_handler());
  run_ticks(40);
  EXPECT_EQ(clip("sheep5")->current_frame(), 160);
  EXPECT_TRUE(clip("sheep5")->has_tap_handler());
  EXPECT_EQ(sound_plays("anim_sheep_sc2_sheep_jump"), 2);  // frames 132 and 154
}

TEST_F(SheepTest, AKickFreezesTheWalkerStillWalkingAndRepeatsOnceTheGoalkeeperIsBack) {
  start();
  run_to_scene(2);
  run_to_frame("sheep4", 93);
  tap_clip("sheep4");  // kick while sheep5 still walks (its frame 78)
  EXPECT_EQ(c->state("_tap"), 1);
  EXPECT_FALSE(clip("sheep2")->has_tap_handler());
  const double x5 = clip("sheep5")->x();
  run_ticks(3);
  EXPECT_EQ(clip("sheep5")->x(), x5);  // frozen where it is, its frames going on
  run_to_frame("sheep5", 125);
  EXPECT_TRUE(clip("sheep5")->has_tap_handler());  // still a jumper at frame 94

  run_until([&] { return clip("sheep6")->current_frame() == 1 && !clip("sheep6")->is_playing(); });
  EXPECT_EQ(sound_plays("anim_sheep_sc2_sheep_goalkick"), 1);
  EXPECT_EQ(sound_plays("anim_sheep_sc2_sheep_goal_celebration"), 1);  // the ball at frame 77
  EXPECT_EQ(clip("sheep4")->current_frame(), 110);                     // holds after the kick
  EXPECT_EQ(clip("ball")->current_frame(), 70);
  EXPECT_TRUE(clip("sheep4")->has_tap_handler("sc2_kick_fn"));    // the goalkeeper is back: armed again
  EXPECT_GE(sound_plays("anim_sheep_sc2_sheep_goal_banner"), 1);  // sheep2 plays when the ball reaches 85

  run_ms(1000);
  tap_clip("sheep6");
  run_ticks(10);
  EXPECT_EQ(sound_plays("anim_sheep_sc2_sheep_goalkick"), 2);
  EXPECT_FALSE(clip("sheep2")->has_tap_handler());  // gone for the rest of the scene
}

TEST_F(SheepTest, TappingTheBannerSheepBeforeAKickLeavesOnlyTheGoalkeeperToKick) {
  start();
  run_to_scene(2);
  run_to_frame("sheep4", 93);
  tap_clip("sheep2");
  EXPECT_TRUE(clip("sheep6")->has_tap_handler("sc2_kick_fn"));
  EXPECT_FALSE(clip("sheep4")->has_tap_handler("sc2_kick_fn"));
}

TEST_F(SheepTest, AnyCloudPlaysAllThreeAndSoundsOnce) {
  start();
  to_scene(2);
  tap_clip("cloud2");
  EXPECT_FALSE(clip("cloud1")->has_tap_handler());
  EXPECT_TRUE(clip("cloud2")->has_tap_handler());
  run_tick();
  for (const char* cl : {"cloud1", "cloud2", "cloud3"}) EXPECT_TRUE(clip(cl)->is_playing()) << cl;
  EXPECT_EQ(sound_plays("anim_sheep_sc2_cloud"), 1);
  run_ticks(14);
  for (const char* cl : {"cloud1", "cloud2", "cloud3"}) {
    EXPECT_EQ(clip(cl)->current_frame(), 1) << cl;
    EXPECT_TRUE(clip(cl)->has_tap_handler()) << cl;
  }
}

struct WalkerCase {
  Point screen;
  double turn;  // widths past marker1
};

class SheepWalker : public SheepTest, public ::testing::WithParamInterface<WalkerCase> {};

TEST_P(SheepWalker, TurnsBackFromMarker1PlusItsWidthsByAspect) {
  start(GetParam().screen);
  run_to_scene(3);
  Clip* s = clip("sheep1");
  EXPECT_EQ(s->x(), 100);
  double furthest = s->x();
  for (int i = 0; i < 400 && s->x() >= furthest; ++i) {
    furthest = s->x();
    run_tick();
  }
  EXPECT_EQ(s->x(), 100);
  const double line = 700 + GetParam().turn * s->width();
  EXPECT_GE(furthest + 5, line);
  EXPECT_LT(furthest, line);
}

INSTANTIATE_TEST_SUITE_P(Aspects, SheepWalker,
                         ::testing::Values(WalkerCase{{1024, 768}, 1.19}, WalkerCase{{1920, 1080}, 1.5}));

TEST_F(SheepTest, TheFiddlersFrameSixSoundsForTheCloudsAndThePairActsTogether) {
  start();
  to_scene(3);
  tap_clip("man");
  run_ticks(6);
  EXPECT_EQ(sound_plays("anim_sheep_sc3_1sheep_baa"), 1);
  EXPECT_FALSE(clip("clouds")->mouse_enabled());
  run_ms(400);
  EXPECT_TRUE(clip("clouds")->mouse_enabled());

  tap_clip("sheep3");
  EXPECT_TRUE(clip("woman")->is_playing());
  EXPECT_TRUE(clip("sheep3")->is_playing());
  EXPECT_FALSE(clip("sheep3")->has_tap_handler());
  EXPECT_TRUE(clip("woman")->has_tap_handler());
  run_until([&] { return !clip("woman")->is_playing(); });
  EXPECT_TRUE(clip("sheep3")->has_tap_handler());  // back at the woman's last frame
}

}  // namespace
}  // namespace lullabo
