// The ox's three scenes traced on the virtual clock with scripted taps, on a
// stand-in scene file with the frame layouts its rules rely on.
#include <gtest/gtest.h>

#include "scenes/ox_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

const std::vector<StandIn> kOx[3] = {
    {{"marker", 1, 0, 300},
     {"bird2", 170, {}, {}, false},  // first half 1-100, second 101-170
     {"bird2.bird2_1", 12},
     {"bird1", 40, {}, {}, false},
     {"bird1.bird1_1", 12},
     {"ox1", 40},
     {"ox2", 50},
     {"man", 30},
     {"man1", 20},
     {"windmill1", 10},
     {"windmill2", 10},
     {"clouds.cloud1", 20},
     {"clouds.cloud2", 20},
     {"clouds.cloud3", 20}},
    {{"marker", 1, 200, 100},
     {"marker1", 1, -300, 100},
     {"marker3", 1, 400, 0},
     {"man", 100},  // the run: man, oxes and the furrow
     {"oxes", 100},
     {"dig_line", 90},
     {"man.man_1", 65},    // calls on 13, the run from 50, looping 50-65
     {"oxes.oxes_1", 60},  // bells 1-31, walking 45-60
     {"bird2", 30}},
    {{"marker", 1, 500, 600}, {"marker1", 1, 500, 500}, {"ox2", 70}, {"ox4", 30}, {"ox4.ox4_1", 10}}};

class OxTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}) { TraceHarness::start<ox_act>("ox", kOx, screen); }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
};

TEST_F(OxTest, TheSecondBirdWaitsOnFrame100UntilTheBrownOxSendsItOn) {
  start();
  tap_clip("bird2");
  EXPECT_FALSE(clip("bird2")->has_tap_handler());
  run_to_frame("bird2", 100);
  run_ticks(30);
  EXPECT_EQ(clip("bird2")->current_frame(), 100);  // the first half is over
  EXPECT_FALSE(clip("bird2")->is_playing());
  EXPECT_EQ(clip("bird2.bird2_1")->current_frame(), 1);
  EXPECT_FALSE(clip("bird2.bird2_1")->is_playing());
  EXPECT_FALSE(clip("bird2")->has_tap_handler());  // no tap sends it on

  tap_clip("ox1");
  run_to_frame("ox1", 16);  // this tick: the bird flies on, its wings from frame 2
  EXPECT_TRUE(clip("bird2")->is_playing());
  EXPECT_EQ(clip("bird2.bird2_1")->current_frame(), 2);
  EXPECT_TRUE(clip("bird2.bird2_1")->is_playing());
  EXPECT_FALSE(clip("bird2")->has_tap_handler());

  run_until([&] { return !clip("bird2")->is_playing(); });
  EXPECT_EQ(clip("bird2")->current_frame(), 170);  // holds its last frame
  EXPECT_EQ(clip("bird2.bird2_1")->current_frame(), 1);
  EXPECT_TRUE(clip("bird2")->has_tap_handler());
  EXPECT_TRUE(clip("bird2")->mouse_enabled());
  EXPECT_EQ(sound_plays("anim_ox_sc1_bird_chirps_2"), 1);
  EXPECT_EQ(sound_plays("anim_ox_sc1_brown_ox"), 1);
}

TEST_F(OxTest, TheBrownOxStartsTheFirstHalfOfABirdNobodyTapped) {
  start();
  tap_clip("ox1");
  run_to_frame("ox1", 16);
  EXPECT_TRUE(clip("bird2")->is_playing());
  EXPECT_EQ(clip("bird2.bird2_1")->current_frame(), 2);
  run_to_frame("bird2", 100);
  run_tick();
  EXPECT_EQ(clip("bird2")->current_frame(), 100);
  EXPECT_FALSE(clip("bird2")->is_playing());
  EXPECT_TRUE(clip("bird2")->has_tap_handler());  // never detached: the ox started it
}

// Cues that test one clip and give the bank another: the given clip ignores
// taps until the sound ends, the tested one does not.
struct GivenCase {
  int scene;
  const char* tap;
  const char* tested;
  int frame;
  const char* given;
  const char* stem;
};

class OxGiven : public OxTest, public ::testing::WithParamInterface<GivenCase> {};

TEST_P(OxGiven, TheGivenClipWaitsForTheSoundAndTheTestedOneDoesNot) {
  const GivenCase& g = GetParam();
  start();
  to_scene(g.scene);
  tap_clip(g.tap);
  run_to_frame(g.tested, g.frame);
  EXPECT_EQ(sound_plays(g.stem), 1);
  EXPECT_FALSE(clip(g.given)->mouse_enabled());
  EXPECT_TRUE(clip(g.tested)->mouse_enabled());
  run_ms(400);
  EXPECT_TRUE(clip(g.given)->mouse_enabled());
}

INSTANTIATE_TEST_SUITE_P(Cues, OxGiven,
                         ::testing::Values(GivenCase{1, "cover2", "windmill2", 2, "windmill1", "anim_ox_sc1_windmill1"},
                                           GivenCase{1, "clouds.cloud3", "clouds.cloud3", 2, "ox2",
                                                     "anim_ox_sc1_windmill_clouds"},
                                           GivenCase{1, "ox2", "ox2", 40, "ox1", "anim_ox_sc1_brown_ox"},
                                           GivenCase{3, "ox2", "ox2", 64, "ox4", "anim_ox_sc3_brown_ox_one_footstep"}));

struct WalkCase {
  Point screen;
};

class OxWalker : public OxTest, public ::testing::WithParamInterface<WalkCase> {};

// The screens are narrow enough for the boy to come round within scene 1; up
// to 16:10 he goes all the way to that line (wider, he starts over at the
// screen's edge: tests/content/walkers_test.cpp).
TEST_P(OxWalker, TheBoyComesBackOncePastTheScreenWidthReadInContainerUnits) {
  const double screen_w = GetParam().screen.x;
  start(GetParam().screen);
  Clip* boy = clip("man1");
  const double w = boy->width();
  EXPECT_DOUBLE_EQ(boy->x(), -w);
  EXPECT_DOUBLE_EQ(boy->y(), 300);
  double furthest = boy->x();
  for (int i = 0; i < 2000 && boy->x() >= furthest; ++i) {
    furthest = boy->x();
    run_tick();
  }
  EXPECT_GE(furthest + 5, screen_w + w);
  EXPECT_LT(furthest, screen_w + w);
  EXPECT_DOUBLE_EQ(boy->x(), -w);
  EXPECT_DOUBLE_EQ(boy->y(), 300);
}

INSTANTIATE_TEST_SUITE_P(Screens, OxWalker, ::testing::Values(WalkCase{{1024, 768}}, WalkCase{{1280, 800}}));

TEST_F(OxTest, ScenesChangeAtTicks40And80) {
  start();
  run_to_song_time(19.7);
  EXPECT_EQ(c->scene(), 1);
  run_to_song_time(19.8);
  EXPECT_EQ(c->scene(), 2);
  run_to_song_time(39.7);
  EXPECT_EQ(c->scene(), 2);
  run_to_song_time(39.8);
  EXPECT_EQ(c->scene(), 3);
}

TEST_F(OxTest, TheManStartsOnePloughingRunAndItsEndResetsTheTeam) {
  start();
  to_scene(2);
  EXPECT_FALSE(object("dig_line")->visible());
  tap_clip("man");
  EXPECT_FALSE(clip("man")->has_tap_handler());
  EXPECT_FALSE(clip("oxes")->has_tap_handler());
  run_to_frame("man.man_1", 50);  // this tick the run starts
  EXPECT_TRUE(clip("man")->is_playing());
  EXPECT_TRUE(clip("oxes")->is_playing());
  EXPECT_EQ(clip("oxes.oxes_1")->current_frame(), 45);
  EXPECT_TRUE(clip("oxes.oxes_1")->is_playing());
  EXPECT_TRUE(object("dig_line")->visible());
  EXPECT_TRUE(clip("dig_line")->is_playing());
  EXPECT_EQ(sound_plays("anim_ox_sc2_man_hey"), 1);

  run_tick();  // man and oxes on frame 2: the ploughing call, and the ox sound for the riders' ox
  EXPECT_EQ(sound_plays("anim_ox_sc2_man_hey_ploughing"), 1);
  EXPECT_EQ(sound_plays("anim_ox_sc2_white_ox"), 1);
  EXPECT_FALSE(clip("boy_girl.ox1")->mouse_enabled());

  tap_clip("oxes");  // no reaction during the run
  run_ticks(30);     // man_1 has looped back from 65 to 50, which does not start the run again
  EXPECT_GE(clip("oxes.oxes_1")->current_frame(), 45);
  EXPECT_EQ(clip("man")->current_frame(), 32);

  run_to_frame("dig_line", 90);
  EXPECT_FALSE(object("dig_line")->visible());
  EXPECT_FALSE(clip("dig_line")->is_playing());

  run_until([&] { return !clip("man")->is_playing(); });
  EXPECT_EQ(clip("man")->current_frame(), 1);
  EXPECT_EQ(clip("man.man_1")->current_frame(), 1);
  EXPECT_FALSE(clip("man.man_1")->is_playing());
  EXPECT_EQ(clip("oxes")->current_frame(), 1);
  EXPECT_EQ(clip("oxes.oxes_1")->current_frame(), 1);
  EXPECT_TRUE(clip("man")->has_tap_handler());
  EXPECT_TRUE(clip("oxes")->has_tap_handler());
  EXPECT_EQ(sound_plays("anim_ox_sc2_man_hey_ploughing"), 1);

  tap_clip("oxes");  // the bells alone: frames 2 and 16, back on 1 at 31
  run_ticks(29);
  EXPECT_EQ(clip("oxes.oxes_1")->current_frame(), 30);
  run_tick();
  EXPECT_EQ(clip("oxes.oxes_1")->current_frame(), 1);
  EXPECT_FALSE(clip("oxes.oxes_1")->is_playing());
  EXPECT_EQ(sound_plays("anim_ox_sc2_ox_bells"), 2);
}

TEST_F(OxTest, TappingTheClimbingBirdTwicePlaysTheSunbirdOnce) {
  start();
  to_scene(2);
  tap_clip("bird1");
  EXPECT_TRUE(clip("bird2")->is_playing());
  tap_clip("bird1");
  EXPECT_EQ(sound_plays("anim_ox_sc2_sunbird"), 1);
  run_until([&] { return !clip("bird2")->is_playing(); });
  EXPECT_TRUE(clip("bird1")->mouse_enabled());
}

TEST_F(OxTest, TheBoatShrinksEveryTickAndGetsItsEntrySizeBackAtTheLine) {
  start();
  run_to_scene(3);
  Clip* boat = clip("boat");
  const double w = c->state("b_width"), h = c->state("b_height");
  EXPECT_NEAR(boat->width(), w, 1e-9);
  EXPECT_NEAR(boat->x(), 500 + w / 2, 1e-9);
  EXPECT_DOUBLE_EQ(boat->y(), 600);
  run_tick();
  EXPECT_NEAR(boat->width(), w - 0.5, 1e-9);
  EXPECT_NEAR(boat->height(), h - 0.5, 1e-9);
  EXPECT_NEAR(boat->x(), 500 + w / 2 - 3.5, 1e-9);
  EXPECT_NEAR(boat->y(), 598.8, 1e-9);
  run_ticks(82);  // 84 ticks take it past the line at 500
  EXPECT_NEAR(boat->y(), 600 - 83 * 1.2, 1e-9);
  EXPECT_NEAR(boat->width(), w - 83 * 0.5, 1e-9);
  run_tick();  // starts again half its shrunk width right of the marker, at its entry size
  EXPECT_DOUBLE_EQ(boat->y(), 600);
  EXPECT_NEAR(boat->x(), 500 + (w - 84 * 0.5) / 2, 1e-9);
  EXPECT_NEAR(boat->width(), w, 1e-9);
  EXPECT_NEAR(boat->height(), h, 1e-9);
}

}  // namespace
}  // namespace lullabo
