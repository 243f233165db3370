// The common scene controller, driven through the gorilla's table on a
// stand-in scene file, and a small table of its own for the fill layout.
#include <gtest/gtest.h>

#include "platform/debug.h"
#include "scene_fixture.h"
#include "scenes/gorilla_act.h"

namespace lullabo {
namespace {

using test::FixtureChild;
using test::place;

const std::string kContainers[3] = {"Monkey_scene_1", "Monkey_scene_2", "Monkey_scene_3"};

std::vector<FixtureChild> arrows_of(int n) {
  std::vector<FixtureChild> a;
  for (int i = 1; i <= n; ++i)
    a.push_back({"arrow" + std::to_string(i), 20 + i, true, 100.0 * i, 600});  // arrow1 is the shortest
  return a;
}

std::vector<FixtureChild> with_arrows(std::vector<FixtureChild> c, int arrows) {
  for (auto& a : arrows_of(arrows)) c.push_back(a);
  return c;
}

// The gorilla's children with exactly the frame counts its cues need.
const std::vector<FixtureChild> kGorillaChildren[3] = {with_arrows({{"monkey1", 55, true, 100},
                                                                    {"monkey2", 46, true, 300},
                                                                    {"monkey3", 5, true, 500},
                                                                    {"monkey4", 31, true, 700},
                                                                    {"bird", 46, true, 900}},
                                                                   5),
                                                       with_arrows({{"monkey1", 11, true, 100},
                                                                    {"monkey2", 52, true, 300},
                                                                    {"monkey3", 55, true, 500},
                                                                    {"monkey4", 41, true, 700},
                                                                    {"bird", 20, true, 900}},
                                                                   5),
                                                       with_arrows({{"monkey1", 10, true, 100},
                                                                    {"monkey2", 28, true, 300},
                                                                    {"monkey3", 10, true, 500},
                                                                    {"monkey4", 12, true, 700},
                                                                    {"eagle", 25, true, 900},
                                                                    {"parrot", 15, true, 1000}},
                                                                   6)};

class GorillaTest : public ::testing::Test, protected test::SceneHarness {
 protected:
  std::unique_ptr<gorilla_act> gorilla;
  std::shared_ptr<Clip> root;

  void start(Point screen = {1024, 768}) {
    device.area = screen;
    gorilla = std::make_unique<gorilla_act>(platform);
    sound_lengths(*gorilla, 400);
    root = test::root_of(kContainers, kGorillaChildren);
    stage.root().add_child_bottom(root);
    gorilla->animalLoad(root, "gorilla");
  }
  DisplayObject* container() { return root->child_at(0); }
  Clip* clip(const std::string& name) { return static_cast<Clip*>(container()->as_container()->find(name)); }
  void tap_clip(const std::string& name) { tap(centre_of(*clip(name))); }
  int sound_plays(const std::string& stem) { return plays_of(SoundClass_Final::sound_path(stem)); }
};

TEST_F(GorillaTest, EntryPutsTheHomeButtonUpStartsTheSongAndRewindsTappableClips) {
  start();
  EXPECT_EQ(gorilla->homebtn->parent(), &stage.root());
  EXPECT_NEAR(gorilla->homebtn->height(), 76.8, 1e-6);
  EXPECT_EQ(gorilla->homebtn->x(), 10);
  EXPECT_EQ(plays_of("Songs/GORILLA_Songs.mp3"), 1);
  EXPECT_EQ(root->current_frame(), 1);
  EXPECT_EQ(container()->name(), "Monkey_scene_1");
  for (const char* c : {"monkey1", "monkey2", "monkey3", "monkey4", "bird"}) {
    EXPECT_EQ(clip(c)->current_frame(), 1) << c;
    EXPECT_FALSE(clip(c)->is_playing()) << c;
  }
  EXPECT_TRUE(clip("arrow1")->is_playing());  // arrows run as the scene file starts them
}

// A tap on a character also answers it: a squash about its origin for a few
// frames, back to its own scale, and the library's burst over it for the
// burst's frames; the tap plays what it always did, and taps on the burst go
// through to the character. A row that sizes the child keeps its size.
TEST_F(GorillaTest, ATappedChildSquashesAndSparklesOverItWhileTapsGoOnAsBefore) {
  library.add(test::clip_symbol(14, {place("", test::centred_box("burst_art", 200, 200), 1, 14)}, "tapBurst"));
  start();
  Container& scene = *container()->as_container();
  const int children = scene.num_children();
  tap_clip("monkey1");
  EXPECT_TRUE(clip("monkey1")->is_playing());
  ASSERT_EQ(scene.num_children(), children + 1);
  DisplayObject& burst = *scene.child_at(scene.num_children() - 1);
  EXPECT_EQ(burst.symbol_name(), "tapBurst");
  EXPECT_EQ(stage.tap_target_at(centre_of(burst)), clip("monkey1"));

  run_tick(), run_tick();
  EXPECT_GT(clip("monkey1")->scale_x(), 1.02);
  EXPECT_LT(clip("monkey1")->scale_y(), 0.98);
  for (int t = 2; t < SceneController::kSquashTicks + 1; ++t) run_tick();
  EXPECT_EQ(clip("monkey1")->scale_x(), 1);
  EXPECT_EQ(clip("monkey1")->scale_y(), 1);
  for (int t = SceneController::kSquashTicks + 1; t < 15; ++t) run_tick();
  EXPECT_EQ(scene.num_children(), children);

  // A child sized by code while it squashes keeps that size.
  tap_clip("monkey2");
  run_tick();
  clip("monkey2")->set_scale_x(2), clip("monkey2")->set_scale_y(2);
  for (int t = 0; t < 15; ++t) run_tick();
  EXPECT_EQ(clip("monkey2")->scale_x(), 2);
  EXPECT_EQ(clip("monkey2")->scale_y(), 2);
}

struct LayoutCase {
  Point screen;
  int scene;
  double want_w, want_h, want_x, want_y;
};

class GorillaLayout : public GorillaTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GorillaLayout, ContainerIsScaledAndPlacedByTheAspectRule) {
  const LayoutCase& c = GetParam();
  start(c.screen);
  if (c.scene > 1) {
    run_to_song_time(c.scene == 2 ? 19.8 : 41.3);
  }
  ASSERT_EQ(gorilla->scene(), c.scene);
  DisplayObject* k = container();
  EXPECT_NEAR(k->width(), c.want_w, 1e-6);
  EXPECT_NEAR(k->height(), c.want_h, 1e-6);
  EXPECT_NEAR(k->x(), c.want_x, 1e-6);
  EXPECT_NEAR(k->y(), c.want_y, 1e-6);

  // The staging that art is prepared by, on a fresh instance, lays the scene out just so.
  auto fresh = std::static_pointer_cast<Clip>(root->symbol()->instantiate());
  fresh->goto_and_stop(c.scene);
  gorilla->staging()(*fresh, c.scene);
  const Matrix staged = fresh->child_by_name(kContainers[c.scene - 1])->matrix(), shown = k->matrix();
  for (auto [a, b] : {std::pair{staged.a, shown.a}, {staged.d, shown.d}, {staged.tx, shown.tx}, {staged.ty, shown.ty}})
    EXPECT_NEAR(a, b, 1e-9);
}

// The stand-in container is 1200 x 800 at (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Screens, GorillaLayout,
    ::testing::Values(
        // 4:3 and exactly 3:2 take the narrow rule: scene 1 height x 1.05 keeps the file's position.
        LayoutCase{{1024, 768}, 1, 1.05 * 768 * 1.5, 1.05 * 768, 0, 0},
        LayoutCase{{1200, 800}, 1, 1.05 * 800 * 1.5, 1.05 * 800, 0, 0},
        // 16:10: width x 1.05, x = (W - w) x 0.5, y = (H - h) x 0.2.
        LayoutCase{{1280, 800},
                   1,
                   1.05 * 1280,
                   1.05 * 1280 / 1.5,
                   (1280 - 1.05 * 1280) * 0.5,
                   (800 - 1.05 * 1280 / 1.5) * 0.2},
        // Scene 2 at 4:3: height x 1.1, centred both ways.
        LayoutCase{{1024, 768}, 2, 1.1 * 768 * 1.5, 1.1 * 768, (1024 - 1.1 * 768 * 1.5) * 0.5, (768 - 1.1 * 768) * 0.5},
        // Scene 3 at 16:9: width x 1.03, y = (H - h) x 0.1.
        LayoutCase{{1920, 1080},
                   3,
                   1.03 * 1920,
                   1.03 * 1920 / 1.5,
                   (1920 - 1.03 * 1920) * 0.5,
                   (1080 - 1.03 * 1920 / 1.5) * 0.1}));

TEST_F(GorillaTest, ScenesChangeOnTheFirstTickWhoseLyricTickIsTheAdvanceTick) {
  start();
  run_to_song_time(19.70);
  EXPECT_EQ(gorilla->scene(), 1);
  run_tick();  // 19.75 s: tick 40
  EXPECT_EQ(gorilla->scene(), 2);
  EXPECT_EQ(root->current_frame(), 2);
  EXPECT_EQ(container()->name(), "Monkey_scene_2");
  EXPECT_EQ(gorilla->soundArr.front(), "anim_gorilla_sc2_1_right side gorilla");
  run_to_song_time(41.20);
  EXPECT_EQ(gorilla->scene(), 2);
  run_tick();  // 41.25 s: tick 83
  EXPECT_EQ(gorilla->scene(), 3);
}

TEST_F(GorillaTest, NoSceneChangeWhenAStallSkipsTheAdvanceTick) {
  start();
  run_to_song_time(19.5);
  stage.set_frame_rate(0);  // the song plays on past 20.25 s while nothing ticks
  run_ms(1000);
  stage.set_frame_rate(24);
  run_to_song_time(60);
  EXPECT_EQ(gorilla->scene(), 1);
}

TEST_F(GorillaTest, OldScenesCueSoundsStopAtTheSceneChange) {
  start();
  run_to_song_time(19.5);
  tap_clip("monkey3");  // swings: sound 4 at its frame 5
  run_ms(200);
  EXPECT_EQ(sound_plays("anim_gorilla_sc1_4_swinging gorilla"), 1);
  EXPECT_EQ(audio.playing_count(), 2);  // the song and the swing
  run_to_song_time(19.8);
  EXPECT_EQ(audio.playing_count(), 1);
}

TEST_F(GorillaTest, LeavingInSceneOneStopsCuesAndChangesAndAReloadStartsOver) {
  start();
  tap_clip("monkey1");
  run_ms(100);
  gorilla->remove_AllStuff();
  EXPECT_EQ(gorilla->homebtn->parent(), nullptr);
  EXPECT_EQ(audio.playing_count(), 0);
  EXPECT_EQ(gorilla->_clip, nullptr);  // the scene is the loader's to let go
  const size_t plays = audio.plays().size();
  run_to_song_time(45);  // the clips still play in the old scene, but nothing sounds and nothing changes
  EXPECT_EQ(audio.plays().size(), plays);
  EXPECT_EQ(root->current_frame(), 1);

  root = test::root_of(kContainers, kGorillaChildren);
  stage.root().add_child_bottom(root);
  gorilla->animalLoad(root, "gorilla");
  EXPECT_EQ(gorilla->scene(), 1);
  EXPECT_EQ(plays_of("Songs/GORILLA_Songs.mp3"), 2);
}

TEST_F(GorillaTest, TapOnAPlayingClipGoesOnAndEachCueSoundsOncePerPass) {
  start();
  tap_clip("monkey2");  // the drummer: six beats a pass
  run_ms(200);
  tap_clip("monkey2");  // not tappable while its sound plays: nothing
  const int frame = clip("monkey2")->current_frame();
  run_ms(100);
  EXPECT_GT(clip("monkey2")->current_frame(), frame);  // not restarted
  run_ms(3000);
  EXPECT_EQ(sound_plays("anim_gorilla_sc1_2_gorilla with drum"), 6);
  EXPECT_EQ(clip("monkey2")->current_frame(), 1);  // rested
  EXPECT_FALSE(clip("monkey2")->is_playing());
  EXPECT_TRUE(clip("monkey2")->mouse_enabled());
}

TEST_F(GorillaTest, TheTraceNamesTheTapsHandlerAndEachCueAsItFires) {
  start();
  set_trace(true);
  DebugCapture lines;
  tap_clip("monkey2");
  run_ms(3000);
  set_trace(false);
  std::vector<std::string> trace;
  for (const std::string& l : lines.lines())
    if (l.starts_with("trace: ")) trace.push_back(l);
  std::vector<std::string> wanted{"trace: handler sc1_monkey2_fn on monkey2"};
  wanted.insert(wanted.end(), 6, "trace: cue 2 of scene 1 (monkey2): sound 2");  // a line a beat
  EXPECT_EQ(trace, wanted);
  EXPECT_EQ(sound_plays("anim_gorilla_sc1_2_gorilla with drum"), 6);
}

TEST_F(GorillaTest, ArrowsAllStopWhenTheFirstShowsItsLastFrame) {
  start();
  run_ms(21 * 1000.0 / 24 + 10);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(clip("arrow" + std::to_string(i))->is_playing()) << i;
  EXPECT_EQ(clip("arrow1")->current_frame(), 21);
  EXPECT_EQ(clip("arrow5")->current_frame(), 21);  // each stops on the frame it shows
}

TEST_F(GorillaTest, SharedTapInSceneTwoPlaysBothAndEachRestsOnItsOwn) {
  start();
  run_to_song_time(19.8);
  ASSERT_EQ(gorilla->scene(), 2);
  run_to_song_time(21.5);  // let the arrows run out
  tap_clip("monkey3");
  EXPECT_TRUE(clip("monkey2")->is_playing());
  EXPECT_TRUE(clip("monkey3")->is_playing());
  run_ms(52 * 1000.0 / 24);
  EXPECT_EQ(sound_plays("anim_gorilla_sc2_3_fruits"), 5);  // monkey2's frames 41, 44, 49, 50 and 52
  EXPECT_EQ(clip("monkey2")->current_frame(), 1);
  EXPECT_TRUE(clip("monkey3")->is_playing());
}

TEST_F(GorillaTest, CueOnTheLastFrameSoundsAndTheClipRestsInTheSameTick) {
  start();
  run_to_song_time(21.5);  // scene 2
  tap_clip("monkey3");     // 55 frames; its cue is frame 55
  Clip* m3 = clip("monkey3");
  while (m3->is_playing()) run_tick();
  EXPECT_EQ(sound_plays("anim_gorilla_sc2_4_sleeping gorilla"), 1);
  EXPECT_EQ(m3->current_frame(), 1);
  EXPECT_TRUE(m3->mouse_enabled());  // the rest comes after the cue in the tick
}

TEST_F(GorillaTest, ClipStoppedOnItsLastFrameByCodePlaysAgainFromFrameOne) {
  start();
  clip("bird")->goto_and_stop(46);
  gorilla->remove_AllStuff();  // no resting rule now
  stage.root().add_child(gorilla->homebtn);
  // The common tap handler is still on the bird: it plays on from its last frame to frame 1.
  tap_clip("bird");
  run_tick();
  EXPECT_EQ(clip("bird")->current_frame(), 1);
  run_tick();
  EXPECT_EQ(clip("bird")->current_frame(), 2);
}

TEST_F(GorillaTest, RequirementsComeFromTheTables) {
  start();
  const auto needs = gorilla->requirements(1);
  auto frames_of = [&](const std::string& c) {
    for (const auto& r : needs)
      if (r.clip == c) return r.min_frames;
    return 0;
  };
  EXPECT_EQ(frames_of("monkey1"), 55);
  EXPECT_EQ(frames_of("monkey2"), 46);
  EXPECT_EQ(frames_of("monkey3"), 5);
  EXPECT_EQ(frames_of("arrow5"), 1);
  EXPECT_EQ(gorilla->requirements(3).size(), 12u);
}

TEST(FillLayout, WideEnoughContainerIsOnlyCentredANarrowOneScaledByWidth) {
  test::SceneHarness h;
  h.device.area = {1920, 1080};
  AnimalDef def{.key = "gorilla"};
  def.scenes[0] = {.container = "sc1", .layout = fill(1.01, 1.05), .advance_tick = 2};
  def.scenes[1] = {.container = "sc2", .layout = fill(1.0, 1.2)};
  def.scenes[2] = {.container = "sc3", .layout = fill(1.0, 1.0)};
  // sc1 is 2:1, wider than the screen after height x 1.01; sc2 is 4:3, narrower.
  std::vector<Placement> ps;
  ps.push_back(place("sc1", test::clip_symbol(1, {place("", test::centred_box("a", 2000, 1000), 1, 1)}, "sc1"), 1, 1));
  ps.push_back(place("sc2", test::clip_symbol(1, {place("", test::centred_box("b", 1200, 900), 1, 1)}, "sc2"), 2, 2));
  ps.push_back(place("sc3", test::clip_symbol(1, {place("", test::centred_box("c", 1200, 900), 1, 1)}, "sc3"), 3, 3));
  auto root = test::make_clip(test::clip_symbol(3, ps, "root"));
  SceneController c(h.platform, def);
  h.stage.root().add_child(root);
  c.animalLoad(root, "gorilla");
  DisplayObject* sc1 = root->child_by_name("sc1");
  EXPECT_NEAR(sc1->height(), 1.01 * 1080, 1e-6);
  EXPECT_NEAR(sc1->width(), 2 * 1.01 * 1080, 1e-6);
  EXPECT_EQ(sc1->x(), 960);
  EXPECT_EQ(sc1->y(), 540);
  h.run_to_song_time(0.8);  // lyric tick 2 at 0.75 s
  ASSERT_EQ(c.scene(), 2);
  DisplayObject* sc2 = root->child_by_name("sc2");
  EXPECT_NEAR(sc2->width(), 1.2 * 1920, 1e-6);
  EXPECT_NEAR(sc2->height(), 1.2 * 1920 * 0.75, 1e-6);
  EXPECT_EQ(sc2->x(), 960);
}

// x = W/2 − (w/2) × 1.1 after height × 1.05: at exactly 3:2 the formula ends
// the scene 33 px short of the right edge, so the scene moves to cover it; at
// 4:3 the formula's place covers the screen and stands; a scene narrower than
// the screen stays where the formula puts it.
TEST(AspectLayout, AScenePlacedShortOfAnEdgeMovesJustFarEnoughToCoverTheScreen) {
  struct Case {
    Point screen;
    double factor, want_x;
  };
  const Case cases[] = {
      {{1200, 800}, 1.05, 1200 - 1.05 * 800 * 1.5},
      {{1024, 768}, 1.05, 512 - 1.05 * 768 * 1.5 / 2 * 1.1},
      {{1200, 800}, 0.9, 600 - 0.9 * 800 * 1.5 / 2 * 1.1},
  };
  for (const Case& c : cases) {
    test::SceneHarness h;
    h.device.area = c.screen;
    AnimalDef def{.key = "gorilla"};
    const AspectRule narrow = height(c.factor).x_half_minus(1.1);
    def.scenes[0] = {.container = "sc1", .layout = aspect(narrow, width(1))};
    def.scenes[1] = {.container = "sc1", .layout = aspect(narrow, width(1))};
    def.scenes[2] = {.container = "sc1", .layout = aspect(narrow, width(1))};
    auto root = test::make_clip(test::clip_symbol(
        3, {place("sc1", test::clip_symbol(1, {place("", test::box(1200, 800, "a"), 1, 1)}, "sc1"), 1, 3)}, "root"));
    SceneController controller(h.platform, def);
    h.stage.root().add_child(root);
    controller.animalLoad(root, "gorilla");
    EXPECT_NEAR(root->child_by_name("sc1")->x(), c.want_x, 1e-6)
        << c.screen.x << "x" << c.screen.y << " at " << c.factor;
  }
}

}  // namespace
}  // namespace lullabo
