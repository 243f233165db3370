// The squirrel's three scenes traced on the virtual clock with scripted taps,
// on a stand-in scene file with the frame layouts its rules rely on. Every
// stand-in box is 80 x 80, so a clip's width and height are 80.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content/scene_file.h"
#include "scenes/squirrel_act.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

using test::StandIn;

constexpr double kBox = test::stand_in_detail::kBox;
constexpr double kMarker2X = 400;
constexpr int kDoorFrames = 30;  // frames 1-10 open it, 11-30 shut it

// The door's frame count is the one thing the traces vary.
std::vector<StandIn> squirrel_scene(int n, int door_frames) {
  switch (n) {
    case 0:
      return {{"marker", 1, -500, -200},
              {"marker1", 1, -500, 100},
              {"marker2", 1, kMarker2X, 0},
              {"bird", 24, -300, -300},
              {"squirrel7", 30, 0, -200},
              {"squirrel6", 36, 0, 100},
              {"squirrel1", 48},
              {"squirrel2", 36},
              {"squirrel5", 40},
              {"bucket", 48}};
    case 1:
      return {{"marker", 1, 400, -300}, {"marker1", 1, -300, 100}, {"truck", 30, 0, 0}, {"squirrel1", 84},
              {"squirrel1_1", 20},      {"fish", 70, 300, 250}};  // comes in 1-49, idles 50-58, tap animation 59-70
    default: return {{"door", door_frames, 300, 250}, {"squirrel1", 70}};
  }
}

class SquirrelTest : public ::testing::Test, protected test::TraceHarness {
 protected:
  void start(Point screen = {1024, 768}, int door_frames = kDoorFrames) {
    for (int n = 0; n < 3; ++n) stand_ins[n] = squirrel_scene(n, door_frames);
    TraceHarness::start<squirrel_act>("squirrel", stand_ins, screen);
  }
  void to_scene(int n) {
    run_to_scene(n);
    run_ms(1500);  // the hint arrows have run out
  }
  std::vector<StandIn> stand_ins[3];
};

struct DriftCase {
  const char* name;
  Point screen;
  const char* clip;
  Point from;   // where entry puts it: a marker, the bird a width left of one
  Point step;   // its drift a tick
  double past;  // how far past marker2 it starts over
};

class SquirrelDrift : public SquirrelTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(SquirrelDrift, DriftsFromItsMarkerAndStartsOverPastMarker2ByTheAspect) {
  const DriftCase& d = GetParam();
  start(d.screen);
  DisplayObject* o = object(d.clip);
  EXPECT_DOUBLE_EQ(o->x(), d.from.x);
  EXPECT_DOUBLE_EQ(o->y(), d.from.y);
  run_tick();
  EXPECT_DOUBLE_EQ(o->x(), d.from.x + d.step.x);
  EXPECT_NEAR(o->y(), d.from.y + d.step.y, 1e-9);
  double furthest = o->x();
  for (int i = 0; i < 2000 && o->x() >= furthest; ++i) {
    furthest = o->x();
    run_tick();
  }
  // The tick whose drift reaches the line starts it over, so the line itself is never seen.
  EXPECT_LT(furthest, kMarker2X + d.past);
  EXPECT_GE(furthest + d.step.x, kMarker2X + d.past);
  EXPECT_DOUBLE_EQ(o->x(), d.from.x);
  EXPECT_NEAR(o->y(), d.from.y, 1e-6);
}

constexpr Point kNarrow{1024, 768}, kWide{1920, 1080};

INSTANTIATE_TEST_SUITE_P(
    Scene1, SquirrelDrift,
    ::testing::Values(DriftCase{"BirdNarrow", kNarrow, "bird", {-500 - kBox, -300}, {4, 0}, 0},
                      DriftCase{"BirdWide", kWide, "bird", {-500 - kBox, -300}, {4, 0}, kBox},
                      DriftCase{"BoatNarrow", kNarrow, "squirrel6", {-500, 100}, {2, 0.5}, kBox / 4},
                      DriftCase{"BoatWide", kWide, "squirrel6", {-500, 100}, {2, 0.5}, kBox / 2},
                      DriftCase{"ParachuteNarrow", kNarrow, "squirrel7", {-500, -200}, {5, 0.9}, kBox},
                      DriftCase{"ParachuteWide", kWide, "squirrel7", {-500, -200}, {5, 0.9}, 2.5 * kBox}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SquirrelTest, ATappedParachutistHangsStillThroughItsAnimationThenDriftsOnFromThere) {
  start();
  to_scene(1);
  DisplayObject* p = object("squirrel7");
  tap_clip("squirrel7");
  EXPECT_EQ(c->state("_tap1"), 1);
  const double x = p->x(), y = p->y();
  int ticks = 0;
  while (c->state("_tap1") == 1 && ticks < 100) {
    EXPECT_EQ(p->x(), x) << "tick " << ticks;
    EXPECT_EQ(p->y(), y) << "tick " << ticks;
    run_tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 29);  // frames 2 to 30; the last-frame row rests it on 1
  EXPECT_EQ(clip("squirrel7")->current_frame(), 1);
  EXPECT_EQ(sound_plays("anim_squirrel_sc1_1_parachute"), 1);
  run_tick();
  EXPECT_DOUBLE_EQ(p->x(), x + 5);
}

TEST_F(SquirrelTest, ATapOnTheBabyPlaysItsMotherAndTheBabyDreamsFromHerFrame26) {
  start();
  to_scene(1);
  tap_clip("squirrel2");
  EXPECT_TRUE(clip("squirrel1")->is_playing());
  EXPECT_FALSE(clip("squirrel2")->is_playing());
  run_to_frame("squirrel1", 26);
  EXPECT_TRUE(clip("squirrel2")->is_playing());
  EXPECT_EQ(clip("squirrel2")->current_frame(), 1);
  run_tick();
  EXPECT_EQ(clip("squirrel2")->current_frame(), 2);
  EXPECT_EQ(sound_plays("anim_squirrel_sc1_2_dreaming"), 1);
}

TEST_F(SquirrelTest, WhileTheJumperPlaysTheBucketIgnoresTapsAndStartsByItselfAtFrame24) {
  start();
  to_scene(1);
  tap_clip("squirrel5");
  EXPECT_FALSE(clip("bucket")->has_tap_handler());
  tap_clip("bucket");
  run_tick();
  EXPECT_FALSE(clip("bucket")->is_playing());
  run_to_frame("squirrel5", 24);
  EXPECT_TRUE(clip("bucket")->is_playing());
  EXPECT_FALSE(clip("bucket")->has_tap_handler());
  run_to_frame("squirrel5", 1);
  EXPECT_FALSE(clip("squirrel5")->is_playing());
  EXPECT_TRUE(clip("bucket")->has_tap_handler());  // back while the bucket still plays
  EXPECT_TRUE(clip("bucket")->is_playing());
  run_to_frame("bucket", 1);
  EXPECT_EQ(sound_plays("anim_squirrel_sc1_3_jumping"), 1);
  EXPECT_EQ(sound_plays("anim_squirrel_sc1_8_nutbasket"), 3);  // its frames 19, 29 and 40
  // A tapped bucket keeps the jumper from taps until it rests.
  tap_clip("bucket");
  EXPECT_FALSE(clip("squirrel5")->has_tap_handler());
  run_tick();
  run_to_frame("bucket", 40);
  EXPECT_FALSE(clip("squirrel5")->has_tap_handler());
  run_to_frame("bucket", 1);
  EXPECT_TRUE(clip("squirrel5")->has_tap_handler());
}

TEST_F(SquirrelTest, TheTruckDrivesFromItsMarkerAndStandsStillFromATapToItsLastFrame) {
  start();
  run_to_scene(2);
  DisplayObject* t = object("truck");
  EXPECT_EQ(t->x(), 400);
  EXPECT_EQ(t->y(), -300);
  run_tick();
  EXPECT_DOUBLE_EQ(t->x(), 395);
  EXPECT_DOUBLE_EQ(t->y(), -297.6);
  tap_clip("truck");
  EXPECT_EQ(c->state("_tap"), 1);
  const double x = t->x();
  int ticks = 0;
  while (c->state("_tap") == 1 && ticks < 100) {
    EXPECT_EQ(t->x(), x) << "tick " << ticks;
    run_tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 29);  // frames 2 to 30
  EXPECT_EQ(sound_plays("anim_squirrel_sc2_1_truckbrake"), 1);
  EXPECT_EQ(sound_plays("anim_squirrel_sc2_1_trucknuts"), 3);
  run_tick();
  EXPECT_DOUBLE_EQ(t->x(), x - 5);
}

TEST_F(SquirrelTest, TheBasketSquirrelHoldsFrame66WhileItsButterfliesFlyThenFinishes) {
  start();
  to_scene(2);
  Clip* s = clip("squirrel1");
  Clip* b = clip("squirrel1_1");
  EXPECT_FALSE(b->visible());
  EXPECT_DOUBLE_EQ(b->x(), -300);
  EXPECT_DOUBLE_EQ(b->y(), 100 - kBox / 4);
  tap_clip("squirrel1");
  run_to_frame("squirrel1", 66);
  EXPECT_TRUE(b->visible());
  for (int i = 0; i < 18; ++i) {  // squirrel1_1 plays 2 to 19
    run_tick();
    EXPECT_EQ(s->current_frame(), 66);
    EXPECT_TRUE(b->visible());
  }
  run_tick();  // its last frame: hidden, and squirrel1 plays on
  EXPECT_FALSE(b->visible());
  EXPECT_EQ(b->current_frame(), 1);
  run_tick();
  EXPECT_EQ(s->current_frame(), 67);
  EXPECT_EQ(sound_plays("anim_squirrel_sc2_3_left_squirrel"), 1);
}

TEST_F(SquirrelTest, TheFishTakesTapsFromItsIdleLoopAndComesInAgainAfterItsLeap) {
  start();
  run_to_scene(2);
  Clip* f = clip("fish");
  EXPECT_FALSE(f->has_tap_handler());
  EXPECT_TRUE(f->is_playing());
  run_to_frame("fish", 49);
  EXPECT_FALSE(f->has_tap_handler());
  run_tick();
  EXPECT_EQ(f->current_frame(), 50);
  EXPECT_TRUE(f->has_tap_handler());
  // Frame 58 goes back to 50 before anyone sees it, and 50 attaches the handler on that tick.
  for (int i = 0; i < 30; ++i) {
    run_tick();
    EXPECT_GE(f->current_frame(), 50);
    EXPECT_LE(f->current_frame(), 57);
    if (f->current_frame() == 50) {
      EXPECT_TRUE(f->has_tap_handler());
    }
  }
  run_to_frame("fish", 52);
  tap_clip("fish");
  EXPECT_FALSE(f->has_tap_handler());
  EXPECT_EQ(f->current_frame(), 59);
  run_tick();
  EXPECT_EQ(sound_plays("anim_squirrel_sc2_10_fish"), 1);
  run_to_frame("fish", 1);
  EXPECT_TRUE(f->is_playing());
  EXPECT_FALSE(f->has_tap_handler());  // comes in again; no taps until it idles
  run_to_frame("fish", 50);
  EXPECT_TRUE(f->has_tap_handler());
}

// The door's two rules take turns a tick at a time: the frame-10 turn always
// comes on the tick a tap reaches frame 10 from frame 1, but the last-frame
// turn sees the last frame only if it comes an even number of ticks after
// frame 10. The art draws 30 frames for that; 31 would stop at 10 again.
struct DoorCase {
  const char* name;
  int frames;
  int second_stop;  // where the second tap leaves it
};

class SquirrelDoor : public SquirrelTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(SquirrelDoor, TheFirstTapOpensItToFrame10AndTheSecondPlaysItOn) {
  start(kNarrow, GetParam().frames);
  to_scene(3);
  Clip* d = clip("door");
  tap_clip("door");
  EXPECT_EQ(c->state("_tap"), 1);
  run_to_frame("door", 10, 12);
  EXPECT_EQ(d->current_frame(), 10);
  EXPECT_EQ(sound_plays("anim_squirrel_sc3_9_door"), 1);  // its frame 2
  run_ticks(20);
  EXPECT_EQ(d->current_frame(), 10);
  EXPECT_FALSE(d->is_playing());
  tap_clip("door");  // its sound has ended, so it takes the tap again
  run_tick();
  EXPECT_EQ(d->current_frame(), 11);
  EXPECT_EQ(sound_plays("anim_squirrel_sc3_9_door"), 2);
  run_ticks(GetParam().frames);
  EXPECT_EQ(d->current_frame(), GetParam().second_stop);
  EXPECT_FALSE(d->is_playing());
}

INSTANTIATE_TEST_SUITE_P(Scene3, SquirrelDoor,
                         ::testing::Values(DoorCase{"EvenSecondPart", kDoorFrames, 1},
                                           DoorCase{"OddSecondPart", kDoorFrames + 1, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SquirrelTest, TapsOnTheGliderDuringItsFlightDoNothing) {
  start();
  to_scene(3);
  Clip* g = clip("squirrel1");
  tap_clip("squirrel1");
  EXPECT_EQ(g->current_frame(), 2);
  EXPECT_FALSE(g->has_tap_handler());
  run_to_frame("squirrel1", 30);
  tap_clip("squirrel1");
  EXPECT_EQ(g->current_frame(), 30);
  run_to_frame("squirrel1", 1);
  EXPECT_TRUE(g->has_tap_handler());
  EXPECT_FALSE(g->is_playing());
  EXPECT_EQ(sound_plays("anim_squirrel_sc3_4_flying"), 1);
  EXPECT_EQ(sound_plays("anim_squirrel_sc3_5_flying2"), 1);
}

TEST(SquirrelSceneFile, TheDoorsSecondPartIsAnEvenNumberOfFramesSoItsSecondTapShutsIt) {
  const SceneFileReader reader(LULLABO_ASSET_DIR);
  const auto result = reader.read("squirrel.scene.json");
  ASSERT_TRUE(result.file) << result.error;
  auto root = std::static_pointer_cast<Clip>(result.file->root->instantiate());
  root->goto_and_stop(3);
  const auto* door = dynamic_cast<const Clip*>(root->child_by_name("squirrel_sc_3")->as_container()->find("door"));
  ASSERT_NE(door, nullptr);
  EXPECT_GT(door->total_frames(), 10);
  EXPECT_EQ((door->total_frames() - 10) % 2, 0) << door->total_frames() << " frames";
}

}  // namespace
}  // namespace lullabo
