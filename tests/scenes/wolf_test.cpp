// The wolf's scenes traced on the virtual clock with scripted taps, on a
// stand-in scene file with the frame layouts its rules rely on.
#include <gtest/gtest.h>

#include "scenes/wolf_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

const std::vector<StandIn> kWolf[3] = {
    {{"marker", 1, 900, 300},
     {"marker1", 1, 600, 300},
     {"wolf1", 80},  // first song 1-44, second 54-80
     {"wolf2", 100},
     {"wolf3", 40},
     {"wolf5", 20}},
    {{"marker", 1, 500, -300}, {"marker1", 1, 300, -300}, {"wolf3", 100}, {"wolf2", 40}},
    {{"marker", 1, 500, 0}, {"wolf_tug", 90}}};

class WolfTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start() { TraceHarness::start<wolf_act>("wolf", kWolf); }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
  double color() const { return c->state("color"); }
};

TEST_F(WolfTest, TheGuitaristPlaysItsTwoSongsInTurnAndIgnoresTapsWhileOneRuns) {
  start();
  EXPECT_EQ(color(), 1);
  const std::string stem = "anime_wolf_sc1_1_rockwolf";
  tap_clip("wolf1");
  EXPECT_EQ(color(), 2);
  run_to_frame("wolf1", 20);
  tap_clip("wolf1");  // the handler is detached while the song runs
  EXPECT_EQ(color(), 2);
  EXPECT_EQ(sound_plays(stem), 1);  // on frame 14
  run_to_frame("wolf1", 43);
  run_tick();  // frame 44: back on its rest pose, the handler attached again
  EXPECT_EQ(clip("wolf1")->current_frame(), 1);
  EXPECT_FALSE(clip("wolf1")->is_playing());
  EXPECT_EQ(color(), 2);

  run_ms(test::TraceHarness::kSoundMs + 50);  // tappable again when its sound ends
  tap_clip("wolf1");
  EXPECT_EQ(color(), 3);
  run_tick();
  EXPECT_EQ(clip("wolf1")->current_frame(), 55);  // the second song, from 54
  run_to_frame("wolf1", 67);
  EXPECT_EQ(sound_plays(stem), 2);  // on frame 66
  run_to_frame("wolf1", 1);
  EXPECT_EQ(color(), 1);

  tap_clip("wolf1");  // the third tap: the first song again
  EXPECT_EQ(color(), 2);
  run_tick();
  EXPECT_EQ(clip("wolf1")->current_frame(), 2);
}

TEST_F(WolfTest, TheWalkerLeapsByItselfOncePerPassAndLandsAtItsOffset) {
  start();
  DisplayObject* w = object("wolf5");
  const double width = w->width();
  EXPECT_EQ(w->x(), 900 + width);
  EXPECT_EQ(w->y(), 300);
  // walk to marker1: the first tick at or past it starts the leap
  while (!clip("wolf5")->is_playing()) run_tick();
  const double x0 = w->x(), y0 = w->y();
  EXPECT_LE(x0, 600);
  EXPECT_GT(x0, 600 - 5);
  EXPECT_EQ(c->state("init_jump"), 1);
  run_tick();
  run_to_frame("wolf5", 1);
  EXPECT_EQ(w->x(), x0 - 280);
  EXPECT_EQ(w->y(), y0 + 42);
  EXPECT_FALSE(clip("wolf5")->is_playing());
  EXPECT_EQ(sound_plays("anime_wolf_sc1_6_walkingwolf"), 1);
  // no second leap in this pass; a new pass from the start leaps again at marker1
  double last = w->x();
  for (run_tick(); w->x() < last; run_tick()) {
    ASSERT_FALSE(clip("wolf5")->is_playing());
    last = w->x();
  }
  EXPECT_LE(last - 5, -width);  // started over once past its own width off the left edge
  EXPECT_EQ(w->x(), 900 + width);
  EXPECT_EQ(c->state("init_jump"), 0);
  while (!clip("wolf5")->is_playing()) run_tick();
  EXPECT_LE(w->x(), 600);
}

TEST_F(WolfTest, ATapMakesTheWalkerLeapWhereItIsAndItStillLeapsAtMarker1) {
  start();
  DisplayObject* w = object("wolf5");
  run_ticks(10);
  tap_clip("wolf5");
  const double x0 = w->x(), y0 = w->y();
  EXPECT_EQ(c->state("wolfX"), x0);
  EXPECT_EQ(c->state("init_jump"), 0);
  run_tick();
  run_to_frame("wolf5", 1);
  EXPECT_EQ(w->x(), x0 - 280);
  EXPECT_EQ(w->y(), y0 + 42);
  while (!clip("wolf5")->is_playing() && w->x() > 0) run_tick();
  EXPECT_TRUE(clip("wolf5")->is_playing());  // by itself at marker1
  EXPECT_LE(w->x(), 600);
}

struct PairCase {
  int scene;
  const char *leader, *follower;
  int start;         // the leader's frame that starts the follower
  const char* stem;  // the leader's sound, once a pair run
};

class WolfPair : public WolfTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(WolfPair, ATapOnTheFollowerStartsTheLeaderWhichStartsTheFollowerAndBothRestWhenItEnds) {
  start();
  const PairCase& p = GetParam();
  if (p.scene > 1) to_scene(p.scene);
  tap_clip(p.follower);
  EXPECT_TRUE(clip(p.leader)->is_playing());
  EXPECT_FALSE(clip(p.follower)->is_playing());
  run_to_frame(p.leader, p.start - 1);
  EXPECT_FALSE(clip(p.follower)->is_playing());
  run_tick();
  EXPECT_TRUE(clip(p.follower)->is_playing());
  run_tick();
  run_to_frame(p.follower, 1);
  EXPECT_EQ(clip(p.leader)->current_frame(), 1);
  EXPECT_FALSE(clip(p.leader)->is_playing());
  EXPECT_FALSE(clip(p.follower)->is_playing());
  EXPECT_EQ(sound_plays(p.stem), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WolfPair,
                         ::testing::Values(PairCase{1, "wolf2", "wolf3", 27, "anime_wolf_sc1_4_stickwolf"},
                                           PairCase{2, "wolf3", "wolf2", 30, "anime_wolf_sc2_6_cryingbaby"}));

TEST_F(WolfTest, PlayingTheSongAgainStartsScene1WithItsStateAfresh) {
  start();
  tap_clip("wolf1");
  tap_clip("water");
  EXPECT_TRUE(object("fish")->visible());
  while (c->state("init_jump") == 0) run_tick();
  EXPECT_EQ(color(), 2);

  c->remove_AllStuff();
  root = test::stand_in_root(c->def(), kWolf);
  stage.root().add_child_bottom(root);
  c->animalLoad(root, "wolf");
  EXPECT_EQ(color(), 1);
  EXPECT_EQ(c->state("init_jump"), 0);
  EXPECT_FALSE(object("fish")->visible());
}

struct TugCase {
  const char* cover;
  int first, cue, rest;  // the frame after the tap, the cue frame, the frame it rests at
};

class WolfTug : public WolfTest, public ::testing::WithParamInterface<TugCase> {};

TEST_P(WolfTug, BothCoversStayDetachedUntilTheTugRests) {
  start();
  to_scene(3);
  const TugCase& t = GetParam();
  tap_clip(t.cover);
  run_tick();
  EXPECT_EQ(clip("wolf_tug")->current_frame(), t.first);
  for (const char* cover : {"cover1", "cover2"}) {
    tap_clip(cover);
    run_tick();
  }
  EXPECT_EQ(clip("wolf_tug")->current_frame(), t.first + 2);  // neither tap restarted it
  run_to_frame("wolf_tug", t.cue + 1);
  EXPECT_EQ(sound_plays("anime_wolf_sc3_2_stickwolf"), 1);
  run_to_frame("wolf_tug", t.rest - 1);
  EXPECT_TRUE(clip("wolf_tug")->is_playing());
  run_tick();  // the rest frame: back on frame 1, stopped, both covers attached again
  EXPECT_EQ(clip("wolf_tug")->current_frame(), 1);
  EXPECT_FALSE(clip("wolf_tug")->is_playing());
  run_ms(test::TraceHarness::kSoundMs + 50);
  tap_clip("cover1");
  run_tick();
  EXPECT_EQ(clip("wolf_tug")->current_frame(), 2);
}

INSTANTIATE_TEST_SUITE_P(Covers, WolfTug,
                         ::testing::Values(TugCase{"cover1", 2, 8, 46}, TugCase{"cover2", 48, 51, 90}));

TEST_F(WolfTest, TwoTreesShowingFrame2OnOneTickSoundOnce) {
  start();
  to_scene(3);
  tap_clip("tree1");
  tap_clip("tree4");
  run_ticks(3);
  EXPECT_EQ(sound_plays("anime_wolf_sc3_7_trees"), 1);
}

}  // namespace
}  // namespace lullabo
