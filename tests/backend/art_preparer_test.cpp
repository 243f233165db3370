// Textures made before their first frame: a scene file's first scene while it
// loads, its next scene while one shows.
#include "platform/sdl/art_preparer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backend_fixtures.h"
#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/graphic.h"
#include "platform/sdl/offscreen.h"

namespace lullabo {
namespace {

// A root of two scenes: each a 200x100 container holding one art of its own
// at half the container's size.
struct TwoScenes {
  std::shared_ptr<SvgArt> first = test::svg_rect(100, 50, "#ff0000");
  std::shared_ptr<SvgArt> second = test::svg_rect(100, 50, "#00ff00");
  std::shared_ptr<SceneFile> file = std::make_shared<SceneFile>();

  TwoScenes() {
    auto scene = [](const std::shared_ptr<SvgArt>& art, const char* name) {
      return test::clip_symbol(1,
                               {test::place("art", std::make_shared<ArtSymbol>("art", art), 1, 1),
                                test::place("frame", test::box(200, 100), 1, 1, {.alpha = 0})},
                               name);
    };
    file->root = test::clip_symbol(
        2,
        {test::place("scene_1", scene(first, "scene_1"), 1, 1), test::place("scene_2", scene(second, "scene_2"), 2, 2)},
        "root");
  }
};

class ArtPreparerTest : public ::testing::Test {
 protected:
  static constexpr Size kScreen{400, 200};
  std::unique_ptr<Offscreen> target = Offscreen::create(kScreen);
  SdlCanvas canvas{target->renderer()};
  VirtualClock clock;
  EventLoop loop{clock};
  SceneArtPreparer preparer{canvas, loop};
  TwoScenes scenes;
  // The raster scale the art gets in a container covering the screen, as the guess has it.
  double guessed = TextureCache::raster_scale(*scenes.first, SceneArtPreparer::kLayoutGuess * 2);
};

TEST_F(ArtPreparerTest, AFileComesWithItsFirstScenesTexturesMadeOnTheLoadingThread) {
  const auto needs = SceneArtPreparer::needs(*scenes.file->root, 1, kScreen);
  ASSERT_EQ(needs.size(), 1u);  // the invisible frame needs nothing
  EXPECT_EQ(needs[0].first.get(), scenes.first.get());
  EXPECT_DOUBLE_EQ(needs[0].second, guessed);

  ArtPreparer::Handover handover;
  std::thread([&] { handover = preparer.prepare(scenes.file, {}); }).join();
  EXPECT_FALSE(canvas.textures().has_texture(*scenes.first, guessed));
  bool completed = false;
  handover([&] { completed = true; });  // on the event thread, as the load completes
  EXPECT_TRUE(completed);               // a slice's worth: at once
  EXPECT_TRUE(canvas.textures().has_texture(*scenes.first, guessed));
  EXPECT_FALSE(canvas.textures().has_texture(*scenes.second, guessed));
}

// The app's staging says the scale each art is drawn at, which the guess (a
// little more than covering the screen) would miss: both scenes' containers
// are shown at 1.9 times, the second one's art inside at 0.8 times more.
TEST_F(ArtPreparerTest, TheStagingOfEachFrameGivesTheScalesArtIsPreparedAt) {
  const SceneStaging staging = [](Clip& root, int frame) {
    DisplayObject& scene = *root.child_by_name(frame == 1 ? "scene_1" : "scene_2");
    scene.set_scale_x(1.9), scene.set_scale_y(1.9);
    if (frame == 2) {
      DisplayObject& art = *scene.as_container()->child_by_name("art");
      art.set_scale_x(0.8), art.set_scale_y(0.8);
    }
  };
  const double first = TextureCache::raster_scale(*scenes.first, 1.9);
  const double second = TextureCache::raster_scale(*scenes.second, 1.9 * 0.8);
  ASSERT_NE(first, guessed);
  ASSERT_NE(second, guessed);
  const auto needs = SceneArtPreparer::needs(*scenes.file->root, 2, kScreen, staging);
  ASSERT_EQ(needs.size(), 1u);
  EXPECT_EQ(needs[0].first.get(), scenes.second.get());
  EXPECT_DOUBLE_EQ(needs[0].second, second);

  preparer.prepare(scenes.file, staging)([] {});
  EXPECT_TRUE(canvas.textures().has_texture(*scenes.first, first));
  EXPECT_FALSE(canvas.textures().has_texture(*scenes.first, guessed));
}

// A hint arrow: a clip that plays by itself, its art coming in on its second
// frame at 1.5 times and on its fourth at 3 times (beyond the frames looked
// ahead, at 5 times: not yet); the one that waits on
// frame 1 (for a tap) keeps the art of its later frames to itself.
TEST_F(ArtPreparerTest, ThePlayingClipsNextFramesArtIsPreparedToo) {
  const auto arrow_art = test::svg_rect(40, 40, "#0000ff"), tapped_art = test::svg_rect(40, 40, "#ffff00");
  Placement coming =
      test::place("art", std::make_shared<ArtSymbol>("arrow_art", arrow_art), 2, 3, {.scale_x = 1.5, .scale_y = 1.5});
  Placement far =
      test::place("far", std::make_shared<ArtSymbol>("arrow_art", arrow_art), SceneArtPreparer::kFramesAhead + 2,
                  SceneArtPreparer::kFramesAhead + 2, {.scale_x = 5, .scale_y = 5});
  Placement grown =
      test::place("art", std::make_shared<ArtSymbol>("arrow_art", arrow_art), 4, 4, {.scale_x = 3, .scale_y = 3});
  Placement waits = test::place(
      "tapped", test::clip_symbol(2, {test::place("art", std::make_shared<ArtSymbol>("t", tapped_art), 2, 2)}), 1, 1);
  waits.plays = false;
  auto file = std::make_shared<SceneFile>();
  file->root = test::clip_symbol(
      1,
      {test::place("arrow", test::clip_symbol(SceneArtPreparer::kFramesAhead + 2, {coming, grown, far}, "arrow"), 1, 1),
       waits},
      "root");
  const auto needs = SceneArtPreparer::needs(*file->root, 1, kScreen, [](Clip&, int) {});
  std::vector<double> scales;
  for (const auto& [art, scale] : needs) {
    EXPECT_EQ(art.get(), arrow_art.get());
    scales.push_back(scale);
  }
  std::ranges::sort(scales);
  EXPECT_EQ(scales, (std::vector<double>{TextureCache::raster_scale(*arrow_art, 1.5),
                                         TextureCache::raster_scale(*arrow_art, 3)}));
}

// Three arts of 6 MB each at the scale they are staged at: more than a slice.
TEST_F(ArtPreparerTest, ALargeFileIsHandedOverASliceATurnAndCompletesOnceAllIsIn) {
  std::vector<std::shared_ptr<SvgArt>> arts;
  std::vector<Placement> placements;
  for (const char* colour : {"#ff0000", "#00ff00", "#0000ff"}) {
    arts.push_back(test::svg_banded(1536, 1024, colour));
    const std::string name = "art_" + std::to_string(arts.size());
    placements.push_back(test::place(name, std::make_shared<ArtSymbol>(name, arts.back()), 1, 1));
  }
  auto file = std::make_shared<SceneFile>();
  file->root = test::clip_symbol(1, std::move(placements), "root");
  ASSERT_LT(SceneArtPreparer::kUploadBytesPerFrame, 3 * arts[0]->bounds().width * arts[0]->bounds().height * 4);
  const SceneStaging unscaled = [](Clip&, int) {};

  int completed = 0;
  preparer.prepare(file, unscaled)([&] { ++completed; });
  const auto held = [&] {
    int n = 0;
    for (const auto& a : arts) n += canvas.textures().has_texture(*a, 1) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(held(), 2);  // the second one fills the first slice
  loop.advance_ms(clock, SceneArtPreparer::kHandoverSliceGapMs - 1);
  EXPECT_EQ(completed, 0);  // a frame may come between
  loop.advance_ms(clock, 1);
  EXPECT_EQ(held(), 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(ArtPreparerTest, WhileAFilesSceneShowsTheNextScenesTexturesAreMade) {
  auto root = std::static_pointer_cast<Clip>(scenes.file->root->instantiate());
  root->goto_and_stop(1);
  preparer.bound(root, {});
  preparer.after_frame();
  for (int i = 0; i < 500 && !canvas.textures().has_texture(*scenes.second, guessed); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    loop.run_due();
    preparer.after_frame();
  }
  EXPECT_TRUE(canvas.textures().has_texture(*scenes.second, guessed));
  EXPECT_EQ(canvas.stats().rasterisations, 0);

  // A released file's textures go at once.
  root.reset();
  scenes = TwoScenes();
  preparer.released();
  EXPECT_EQ(canvas.stats().art_textures, 0);
}

// Where the backend has no worker threads (or a run is to be the same every
// time), the look-ahead runs as tasks on the event thread: a turn of the loop
// each, no sleeping, and the same turns every run.
TEST_F(ArtPreparerTest, OnTheEventThreadTheNextScenesTexturesComeInTurnsOfTheLoop) {
  SceneArtPreparer on_loop{canvas, loop, SceneFiles::Mode::kNextTurn};
  auto root = std::static_pointer_cast<Clip>(scenes.file->root->instantiate());
  root->goto_and_stop(1);
  on_loop.bound(root, {});
  on_loop.after_frame();
  EXPECT_FALSE(canvas.textures().has_texture(*scenes.second, guessed));  // nothing ran behind the loop's back
  for (int turn = 0; turn < 4; ++turn) {
    loop.run_due();
    on_loop.after_frame();
  }
  EXPECT_TRUE(canvas.textures().has_texture(*scenes.second, guessed));
  EXPECT_EQ(canvas.stats().rasterisations, 0);
}

}  // namespace
}  // namespace lullabo
