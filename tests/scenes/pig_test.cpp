// The pig's three scenes traced on the virtual clock with scripted taps, on
// a stand-in scene file with the frame layouts its rules rely on. Every
// stand-in box is 80 x 80, so a clip's width and height are 80.
#include <gtest/gtest.h>

#include "scenes/pig_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

constexpr double kBox = test::stand_in_detail::kBox;
constexpr double kMarkerX = 1000;

const std::vector<StandIn> kPig[3] = {
    {{"marker", 1, kMarkerX, 300},
     {"pig5", 30, 500, 600},
     {"bird", 12, 600, 100},
     {"pig1", 40},
     {"pig2", 52},  // the toy car 1-28, laughing 29-52
     {"windmill", 100},
     {"cover1", 1}},
    {{"pig1", 120}, {"pig2", 120}, {"pig3", 96}, {"pig4", 96}, {"board", 48}},
    {{"helicopter", 80, 700, 0, false}, {"pig2_2", 72}, {"pig2_2.pig2_1", 30, {}, {}, false}}};

class PigTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}) { TraceHarness::start<pig_act>("pig", kPig, screen); }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
};

TEST_F(PigTest, TheTruckAndTheBirdMoveFirstInEveryTickAndStartOverInTheSameTick) {
  start();
  DisplayObject* truck = object("pig5");
  DisplayObject* bird = object("bird");
  EXPECT_EQ(truck->x(), kMarkerX + kBox);
  EXPECT_EQ(bird->x(), kMarkerX + kBox);
  run_tick();
  EXPECT_EQ(truck->x(), kMarkerX + kBox - 5);
  EXPECT_EQ(bird->x(), kMarkerX + kBox - 3);
  tap_clip("pig5");  // the truck's honk does not stop it
  run_ticks(4);
  EXPECT_TRUE(clip("pig5")->is_playing());
  EXPECT_EQ(truck->x(), kMarkerX + kBox - 25);
  // 1080 - 5 x 232 = -80: the check of that tick, after the move, starts it over
  run_ticks(226);
  EXPECT_EQ(truck->x(), -75);
  run_tick();
  EXPECT_EQ(truck->x(), kMarkerX + kBox);
  run_tick();
  EXPECT_EQ(truck->x(), kMarkerX + kBox - 5);
}

TEST_F(PigTest, ATappedBirdFliesFourTimesAsFastUntilItStartsOverAndEachTapPlaysItsSound) {
  start();
  DisplayObject* bird = object("bird");
  run_ticks(20);  // x 1020
  tap_clip("bird");
  EXPECT_EQ(c->state("_tap1"), 1);
  EXPECT_EQ(sound_plays("anim_pig_sc1_bird"), 1);
  EXPECT_TRUE(clip("bird")->mouse_enabled());  // the sound was given with the whole scene
  tap_clip("bird");
  EXPECT_EQ(sound_plays("anim_pig_sc1_bird"), 2);
  run_tick();
  EXPECT_EQ(bird->x(), 1008);
  // 1008 - 12 x 91 = -84, at most -80: placed back at the marker in that tick, slow again
  run_ticks(90);
  EXPECT_EQ(bird->x(), -72);
  EXPECT_EQ(c->state("_tap1"), 1);
  run_tick();
  EXPECT_EQ(bird->x(), kMarkerX + kBox);
  EXPECT_EQ(c->state("_tap1"), 0);
  run_tick();
  EXPECT_EQ(bird->x(), kMarkerX + kBox - 3);
}

TEST_F(PigTest, TheSongPlayedAgainStartsWithASlowBird) {
  start();
  tap_clip("bird");
  ASSERT_EQ(c->state("_tap1"), 1);
  c->remove_AllStuff();
  root = test::stand_in_root(c->def(), kPig);
  stage.root().add_child_bottom(root);
  c->animalLoad(root, "pig");
  EXPECT_EQ(c->state("_tap1"), 0);
  run_tick();
  EXPECT_EQ(object("bird")->x(), kMarkerX + kBox - 3);
}

TEST_F(PigTest, TheYoyoPigsFrame21RestartsTheToyCarPigInItsSecondAnimation) {
  start();
  tap_clip("pig1");
  run_to_frame("pig1", 12);
  tap_clip("pig2");
  run_to_frame("pig1", 20);
  EXPECT_EQ(clip("pig2")->current_frame(), 9);  // in the middle of its own tap animation
  EXPECT_EQ(sound_plays("anim_pig_sc1_pig_with_car_toy"), 1);
  run_tick();
  EXPECT_EQ(clip("pig2")->current_frame(), 29);
  EXPECT_TRUE(clip("pig2")->is_playing());
  run_tick();
  EXPECT_EQ(clip("pig2")->current_frame(), 30);
  run_to_frame("pig1", 24);
  EXPECT_EQ(sound_plays("anim_pig_sc1_pig_yoyo"), 1);
  EXPECT_EQ(sound_plays("anim_pig_sc1_pig_yoyo_hurt"), 1);
  run_ticks(52 - 32);  // pig2 shows its last frame: rests
  EXPECT_EQ(clip("pig2")->current_frame(), 1);
  EXPECT_FALSE(clip("pig2")->is_playing());
  EXPECT_TRUE(clip("pig2")->mouse_enabled());
  EXPECT_EQ(sound_plays("anim_pig_sc1_pig_with_car_toy"), 1);
}

TEST_F(PigTest, TheToyCarPigAloneRestsAtItsFrame28) {
  start();
  tap_clip("pig2");
  run_ticks(26);
  EXPECT_EQ(clip("pig2")->current_frame(), 27);
  run_tick();
  EXPECT_EQ(clip("pig2")->current_frame(), 1);
  EXPECT_FALSE(clip("pig2")->is_playing());
}

TEST_F(PigTest, TheWindmillIdlesOnItsFirstFiftyFramesAndSpinsOnceForATapOnItsCover) {
  start();
  Clip* mill = clip("windmill");
  for (int i = 0; i < 120; ++i) {
    run_tick();
    ASSERT_LE(mill->current_frame(), 49) << "tick " << i;  // 50 goes back to 1 before anyone sees it
  }
  EXPECT_EQ(sound_plays("anim_pig_sc1_windmill"), 0);
  tap_clip("cover1");
  EXPECT_EQ(mill->current_frame(), 50);
  EXPECT_FALSE(clip("cover1")->has_tap_handler());
  run_tick();
  EXPECT_EQ(mill->current_frame(), 51);
  EXPECT_EQ(sound_plays("anim_pig_sc1_windmill"), 1);
  run_ticks(10);
  tap_clip("cover1");  // during the spin: nothing
  run_tick();
  EXPECT_EQ(mill->current_frame(), 62);
  run_to_frame("windmill", 99);
  EXPECT_FALSE(clip("cover1")->has_tap_handler());
  run_tick();  // frame 100: back to the idle loop, the cover works again
  EXPECT_EQ(mill->current_frame(), 1);
  EXPECT_TRUE(mill->is_playing());
  EXPECT_TRUE(clip("cover1")->has_tap_handler());
  EXPECT_EQ(sound_plays("anim_pig_sc1_windmill"), 1);
}

struct PairCase {
  const char* first;   // its tap plays both from frame 1 to `first_end`
  const char* second;  // its tap plays both from `second_from` to their last frame
  int first_end, second_from, frames;
  const char* second_sound;
};

class PigPairTest : public PigTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PigPairTest, EachPairsAnimationsExcludeTheSecondStartAndEndTogether) {
  const PairCase& p = GetParam();
  start();
  to_scene(2);
  tap_clip(p.first);
  EXPECT_TRUE(clip(p.first)->is_playing());
  EXPECT_TRUE(clip(p.second)->is_playing());
  EXPECT_FALSE(clip(p.second)->has_tap_handler());
  run_ticks(5);
  const int at = clip(p.second)->current_frame();
  tap_clip(p.second);  // no handler: nothing changes
  EXPECT_EQ(clip(p.second)->current_frame(), at);
  run_to_frame(p.first, p.first_end - 1);
  run_tick();
  for (const char* pig : {p.first, p.second}) {
    EXPECT_EQ(clip(pig)->current_frame(), 1) << pig;
    EXPECT_FALSE(clip(pig)->is_playing()) << pig;
  }
  EXPECT_TRUE(clip(p.second)->has_tap_handler());
  tap_clip(p.second);
  EXPECT_EQ(clip(p.first)->current_frame(), p.second_from);
  EXPECT_EQ(clip(p.second)->current_frame(), p.second_from);
  EXPECT_FALSE(clip(p.second)->has_tap_handler());
  run_ticks(p.frames - p.second_from - 1);
  EXPECT_EQ(clip(p.first)->current_frame(), p.frames - 1);
  EXPECT_EQ(clip(p.second)->current_frame(), p.frames - 1);
  run_tick();  // both show their last frame on the same tick and rest
  for (const char* pig : {p.first, p.second}) {
    EXPECT_EQ(clip(pig)->current_frame(), 1) << pig;
    EXPECT_FALSE(clip(pig)->is_playing()) << pig;
    EXPECT_TRUE(clip(pig)->mouse_enabled()) << pig;
  }
  EXPECT_TRUE(clip(p.second)->has_tap_handler());
  EXPECT_EQ(sound_plays(p.second_sound), 1);
}

INSTANTIATE_TEST_SUITE_P(BothPairs, PigPairTest,
                         ::testing::Values(PairCase{"pig1", "pig2", 81, 82, 120, "anim_pig_sc2_pig_in_mud"},
                                           PairCase{"pig4", "pig3", 49, 56, 96, "anim_pig_sc2_pig_holding_stair"}),
                         [](const auto& info) { return std::string(info.param.first) + "_first"; });

TEST_F(PigTest, TheHelicopterSinksInAndTakesTapsOnlyAfterItsFirstIdleLoop) {
  start({1920, 1080});
  run_to_scene(3);
  DisplayObject* heli = object("helicopter");
  Clip* h = clip("helicopter");
  EXPECT_EQ(heli->y(), -kBox);
  EXPECT_FALSE(h->has_tap_handler());
  run_ticks(44);  // frame 45
  EXPECT_EQ(heli->y(), -kBox + 88);
  tap_clip("helicopter");
  EXPECT_EQ(h->current_frame(), 45);
  run_tick();  // frame 46: back to 1, its handler attached for the first time
  EXPECT_EQ(h->current_frame(), 1);
  EXPECT_TRUE(h->has_tap_handler());
  // -80 + 2 x 116 = 152, the first y above 150
  run_ticks(116 - 45);
  EXPECT_EQ(heli->y(), 152);
  run_ticks(10);
  EXPECT_EQ(heli->y(), 152);
  tap_clip("helicopter");
  EXPECT_EQ(h->current_frame(), 47);
  EXPECT_FALSE(h->has_tap_handler());
  run_tick();
  EXPECT_EQ(sound_plays("anim_pig_sc3_helicopter"), 1);
  run_to_frame("helicopter", 79);
  run_tick();  // its last frame: idles again with its handler back
  EXPECT_EQ(h->current_frame(), 1);
  EXPECT_TRUE(h->has_tap_handler());
}

TEST_F(PigTest, TheMotherStandsStillWhileSheKissesTheBabyThenWalksOnFromThere) {
  start();
  to_scene(3);
  Clip* walk = clip("pig2_2");
  const int stood = walk->current_frame();
  tap_clip("pig2_2");
  EXPECT_FALSE(walk->is_playing());
  run_to_frame("pig2_2.pig2_1", 12);
  EXPECT_EQ(walk->current_frame(), stood);
  EXPECT_EQ(sound_plays("anim_pig_sc3_pig_mother"), 1);
  EXPECT_EQ(sound_plays("anim_pig_sc3_baby_pig"), 1);
  run_to_frame("pig2_2.pig2_1", 29);
  run_tick();
  EXPECT_EQ(clip("pig2_2.pig2_1")->current_frame(), 1);
  EXPECT_TRUE(walk->is_playing());
  EXPECT_EQ(walk->current_frame(), stood);
  run_tick();
  EXPECT_EQ(walk->current_frame(), stood + 1);
}

}  // namespace
}  // namespace lullabo
