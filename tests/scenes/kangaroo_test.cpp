// The kangaroo's three scenes traced on the virtual clock with scripted taps,
// on a stand-in scene file with the frame layouts its rules rely on.
#include <gtest/gtest.h>

#include "scenes/kangaroo_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

constexpr double kMarkerX = 600;  // the movers start over at marker2.x + their width
constexpr double kBox = 80;       // a stand-in child's width

const std::vector<StandIn> kKangaroo[3] = {
    {{"marker2", 1, kMarkerX, 100},
     {"kangaroo1_2", 50},
     {"kangaroo1_2.kangaroo1_1", 30},
     {"kangaroo1_2.kangaroo1_1.kangaroo1", 60},
     {"kangaroo2_2", 50},
     {"kangaroo2_2.kangaroo2_1", 30},
     {"kangaroo2_2.kangaroo2_1.kangaroo2", 70},
     {"kangaroo3", 84},  // spits 1-56, rests at 57, laughs 58-84
     {"crocodile", 30},
     {"fish1", 36},
     {"fish2", 40},
     // the birds fly in rows of their own, clear of every other box
     {"birds1", 12, {}, 600},
     {"birds2", 12, {}, 700}},
    {{"kangaroo4_2", 50}, {"kangaroo4_2.kangaroo4_1", 30}, {"kangaroo4_2.kangaroo4_1.kangaroo4", 60}},
    {{"kangaroo2_2.kangaroo2", 80},  // binoculars 1-56, rests at 57, sits 58-80
     {"kangaroo3_2", 40},            // at rest to 10, the hit from 11
     {"kangaroo4_2", 40},            // at rest to 11, the hit from 12
     {"kangaroo3_2.kangaroo3_1", 96},
     {"kangaroo4_2.kangaroo4_1", 96}}};

class KangarooTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}) { TraceHarness::start<kangaroo_act>("kangaroo", kKangaroo, screen); }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
  double x(const std::string& path) { return object(path)->x(); }
};

struct GroupCase {
  int scene;
  std::string outer, tap, inner, saved;
};

class KangarooGroup : public KangarooTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(KangarooGroup, HaltsOnATapAndResumesWithTheInnerClipWhereItWasHalted) {
  const GroupCase& g = GetParam();
  start();
  to_scene(g.scene);
  run_ticks(7);
  Clip* outer = clip(g.outer);
  Clip* tap = clip(g.tap);
  Clip* inner = clip(g.inner);
  ASSERT_TRUE(outer->is_playing());
  const int halted_at = inner->current_frame();
  const int outer_at = outer->current_frame();

  tap_clip(g.outer);
  EXPECT_FALSE(outer->is_playing());
  EXPECT_TRUE(tap->is_playing());
  EXPECT_EQ(c->state(g.saved), halted_at);
  EXPECT_FALSE(outer->has_tap_handler());
  run_ticks(5);
  tap_clip(g.outer);  // nothing: its handler is off
  EXPECT_EQ(outer->current_frame(), outer_at);
  EXPECT_EQ(tap->current_frame(), 6);

  run_to_frame(g.tap, 1);  // the tap clip's last frame brought it back to rest
  EXPECT_FALSE(tap->is_playing());
  EXPECT_TRUE(outer->is_playing());
  EXPECT_EQ(outer->current_frame(), outer_at);
  EXPECT_EQ(inner->current_frame(), halted_at);
  EXPECT_TRUE(inner->is_playing());
  EXPECT_TRUE(outer->has_tap_handler());
  EXPECT_TRUE(tap->mouse_enabled());
  run_tick();
  EXPECT_EQ(inner->current_frame(), halted_at + 1);
  EXPECT_EQ(outer->current_frame(), outer_at + 1);
}

INSTANTIATE_TEST_SUITE_P(Groups, KangarooGroup,
                         ::testing::Values(GroupCase{1, "kangaroo1_2", "kangaroo1_2.kangaroo1_1",
                                                     "kangaroo1_2.kangaroo1_1.kangaroo1", "jump"},
                                           GroupCase{1, "kangaroo2_2", "kangaroo2_2.kangaroo2_1",
                                                     "kangaroo2_2.kangaroo2_1.kangaroo2", "jump1"},
                                           GroupCase{2, "kangaroo4_2", "kangaroo4_2.kangaroo4_1",
                                                     "kangaroo4_2.kangaroo4_1.kangaroo4", "jump"}),
                         [](const auto& info) { return info.param.outer; });

TEST_F(KangarooTest, TheTwoGroupsOfSceneOneKeepTheirOwnSavedFrames) {
  start();
  run_ticks(3);
  tap_clip("kangaroo1_2");
  const double jump = c->state("jump");
  run_ticks(9);
  tap_clip("kangaroo2_2");
  EXPECT_EQ(c->state("jump"), jump);
  EXPECT_EQ(c->state("jump1"), clip("kangaroo2_2.kangaroo2_1.kangaroo2")->current_frame());
  EXPECT_NE(c->state("jump1"), jump);
}

TEST_F(KangarooTest, TheMoversStartOffTheRightEdgeFromTheMarker) {
  start();
  EXPECT_EQ(x("car"), kMarkerX + kBox);
  EXPECT_EQ(x("birds1"), kMarkerX + kBox);
  EXPECT_EQ(x("birds2"), kMarkerX + kBox);
  EXPECT_FALSE(object("marker2")->visible());
  EXPECT_FALSE(object("fish1")->visible());
  EXPECT_FALSE(object("fish2")->visible());
}

TEST_F(KangarooTest, AFastSecondBirdWaitsOutOfSightUntilTheFirstHasLeft) {
  start();
  const double y2 = object("birds2")->y();
  tap_clip("birds2");
  EXPECT_EQ(c->state("birds2_tap"), 1);
  run_tick();
  EXPECT_EQ(x("birds2"), kMarkerX + kBox - 12);
  EXPECT_EQ(x("birds1"), kMarkerX + kBox - 5);
  run_ticks(70);
  EXPECT_LT(x("birds2"), -kBox);  // gone by the left edge, and not back yet
  double last = x("birds1");
  int ticks = 0;
  for (; ticks < 300 && x("birds1") <= last; ++ticks) {
    last = x("birds1");
    run_tick();
  }
  EXPECT_LT(last - 5, -kBox);  // brought back on the tick its own pass ended
  EXPECT_EQ(x("birds1"), kMarkerX + kBox);
  EXPECT_EQ(x("birds2"), kMarkerX + kBox);
  EXPECT_EQ(object("birds2")->y(), y2);
  EXPECT_EQ(c->state("birds2_tap"), 0);
  run_tick();
  EXPECT_EQ(x("birds2"), kMarkerX + kBox - 5);  // slow again
}

TEST_F(KangarooTest, AFastFirstBirdBringsTheSecondBackEarly) {
  start();
  tap_clip("birds1");
  run_tick();
  for (int i = 0; i < 100 && x("birds1") < kMarkerX + kBox; ++i) run_tick();
  EXPECT_EQ(x("birds1"), kMarkerX + kBox);
  EXPECT_EQ(x("birds2"), kMarkerX + kBox);  // cut short in the middle of its pass
  EXPECT_EQ(c->state("birds1_tap"), 0);
}

TEST_F(KangarooTest, EveryTapOnABirdPlaysItsSoundAndLeavesEveryClipTappable) {
  start();
  for (int i = 0; i < 5; ++i) {
    tap_clip("birds1");
    run_tick();
  }
  EXPECT_EQ(sound_plays("anim_kangaroo_sc1_8_bird"), 5);
  EXPECT_TRUE(clip("birds1")->mouse_enabled());
  tap_clip("kangaroo4");  // the container took the sound: its children still take taps
  EXPECT_TRUE(clip("kangaroo4")->is_playing());
}

TEST_F(KangarooTest, TheCrocodileSetsTheMiddleKangarooLaughingAndTheKangarooHoldsTheCrocodileOff) {
  start();
  tap_clip("crocodile");
  run_to_frame("crocodile", 8);
  EXPECT_EQ(clip("kangaroo3")->current_frame(), 58);
  EXPECT_TRUE(clip("kangaroo3")->is_playing());
  run_to_frame("kangaroo3", 71);
  run_tick();
  EXPECT_EQ(sound_plays("anim_kangaroo_sc1_2_middle kangaroo laugh"), 1);
  run_to_frame("kangaroo3", 1);
  EXPECT_FALSE(clip("kangaroo3")->is_playing());

  run_ms(500);
  tap_clip("kangaroo3");  // its own animation: the crocodile ignores taps until it is over
  EXPECT_FALSE(clip("crocodile")->has_tap_handler());
  run_to_frame("kangaroo3", 33);
  EXPECT_EQ(sound_plays("anim_kangaroo_sc1_2_middle kangaroo spit"), 1);
  run_to_frame("kangaroo3", 1);
  EXPECT_FALSE(clip("kangaroo3")->is_playing());
  EXPECT_TRUE(clip("crocodile")->has_tap_handler());
}

TEST_F(KangarooTest, TheFishVanishTogetherWhenTheFirstEnds) {
  start();
  tap_clip("water");
  EXPECT_TRUE(object("fish1")->visible());
  EXPECT_TRUE(object("fish2")->visible());
  run_tick();
  run_to_frame("fish1", 1);
  EXPECT_FALSE(object("fish1")->visible());
  EXPECT_FALSE(object("fish2")->visible());
  EXPECT_EQ(clip("fish2")->current_frame(), 1);  // cut short before its own end
  EXPECT_FALSE(clip("fish2")->is_playing());
}

class KangarooPair : public KangarooTest {
 protected:
  void SetUp() override {
    start();
    to_scene(3);
    run_to_frame(kLoop3, 1, 100);
  }
  static constexpr const char* kLoop3 = "kangaroo3_2.kangaroo3_1";
  static constexpr const char* kLoop4 = "kangaroo4_2.kangaroo4_1";
  int hurts() { return sound_plays("anim_kangaroo_sc3_7_hurtball"); }
};

TEST_F(KangarooPair, ATapWaitsForTheFirstPlayersCatchAndFiresOnce) {
  ASSERT_EQ(clip(kLoop4)->current_frame(), 1);  // the loops run in step
  tap_clip("kangaroo3_2");
  tap_clip("kangaroo4_2");  // armed twice is armed once
  EXPECT_EQ(clip("kangaroo3_2")->current_frame(), 1);
  run_to_frame(kLoop3, 25);
  EXPECT_EQ(clip("kangaroo3_2")->current_frame(), 11);
  EXPECT_TRUE(clip("kangaroo3_2")->is_playing());
  EXPECT_EQ(clip(kLoop4)->current_frame(), 40);
  EXPECT_FALSE(clip(kLoop4)->is_playing());
  EXPECT_FALSE(clip("kangaroo3_2")->has_tap_handler());
  EXPECT_FALSE(clip("kangaroo4_2")->has_tap_handler());
  run_to_frame("kangaroo3_2", 22);
  EXPECT_EQ(hurts(), 1);

  run_to_frame("kangaroo3_2", 1);  // the hit is over: both loops start again together
  EXPECT_EQ(clip(kLoop3)->current_frame(), 1);
  EXPECT_EQ(clip(kLoop4)->current_frame(), 1);
  EXPECT_TRUE(clip(kLoop4)->is_playing());
  EXPECT_TRUE(clip("kangaroo3_2")->has_tap_handler());
  run_ticks(96);  // a whole loop: the watcher went when it fired
  EXPECT_EQ(clip("kangaroo3_2")->current_frame(), 1);
  EXPECT_EQ(clip("kangaroo4_2")->current_frame(), 1);
  EXPECT_EQ(hurts(), 1);
}

TEST_F(KangarooPair, TheSecondPlayersCatchFiresWhenItComesFirst) {
  run_to_frame(kLoop3, 30);  // past the first player's catch
  tap_clip("kangaroo4_2");
  run_to_frame(kLoop4, 65);
  EXPECT_EQ(clip("kangaroo4_2")->current_frame(), 12);
  EXPECT_EQ(clip(kLoop3)->current_frame(), 85);
  EXPECT_FALSE(clip(kLoop3)->is_playing());
  EXPECT_EQ(clip("kangaroo3_2")->current_frame(), 1);
  run_to_frame("kangaroo4_2", 22);
  EXPECT_EQ(hurts(), 1);  // given with kangaroo3_2, whichever of the two is hit
  run_to_frame("kangaroo4_2", 1);
  EXPECT_EQ(clip(kLoop3)->current_frame(), 1);
  EXPECT_TRUE(clip(kLoop3)->is_playing());
}

TEST_F(KangarooPair, LeavingTheSongDisarmsTheWatcher) {
  tap_clip("kangaroo3_2");
  c->remove_AllStuff();
  run_to_frame(kLoop3, 25);
  run_ticks(2);
  EXPECT_EQ(clip("kangaroo3_2")->current_frame(), 1);
  EXPECT_TRUE(clip(kLoop4)->is_playing());
}

TEST_F(KangarooTest, TheToucanSendsTheMotherToHerSecondAnimationAndHerTapHoldsTheToucanOff) {
  start();
  to_scene(3);
  const std::string mother = "kangaroo2_2.kangaroo2";
  tap_clip("parrot1");
  EXPECT_EQ(clip(mother)->current_frame(), 58);
  run_to_frame(mother, 73);
  EXPECT_EQ(sound_plays("anim_kangaroo_sc3_2_sitting kangaroo"), 1);
  run_to_frame(mother, 1);
  EXPECT_FALSE(clip(mother)->is_playing());

  run_ms(1000);
  tap_clip("kangaroo2_2");
  EXPECT_FALSE(clip("parrot1")->has_tap_handler());
  run_tick();
  run_to_frame(mother, 1);
  EXPECT_TRUE(clip("parrot1")->has_tap_handler());
  EXPECT_EQ(sound_plays("anim_kangaroo_sc3_6_binocularbaby"), 1);
}

}  // namespace
}  // namespace lullabo
