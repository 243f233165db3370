// Every animal's real scene file against what its controller's tables and
// rules rely on: the containers, every named child, and enough frames for
// every cue and jump. A missing or short child is named in the failure.
#include <gtest/gtest.h>

#include <filesystem>

#include "../app/app_harness.h"
#include "app/home_screen.h"
#include "platform/content/scene_file.h"
#include "scenes/animals.h"

namespace lullabo {
namespace {

// Runs once for each animal key, building its controller and comparing the tables in it with the
// assets on disk. The controller is never loaded with a scene, so nothing here lays out, rewinds
// or starts a clip: what is checked is the scene file's own state. An animal without a controller
// is skipped rather than failed, and the scene check also skips one without a scene file.
class SceneRequirements : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneRequirements, SceneFileHasEveryChildTheControllerNeeds) {
  const std::string key = GetParam();
  test::AppHarness h;
  const auto controller = make_scene_controller(key, h.platform);
  if (!controller) GTEST_SKIP() << key << " has no scenes yet";
  if (!std::filesystem::exists(std::filesystem::path(LULLABO_ASSET_DIR) / (key + ".scene.json")))
    GTEST_SKIP() << key << ": no scene file in the build's assets yet";
  const SceneFileReader reader(LULLABO_ASSET_DIR);
  const auto result = reader.read(key + ".scene.json");
  ASSERT_TRUE(result.file) << result.error;
  ASSERT_TRUE(result.file->root) << key << ".scene.json names no root clip";
  auto root = std::static_pointer_cast<Clip>(result.file->root->instantiate());
  // The loop below goes to frames 1 to 3, so a shorter root ends the test here.
  ASSERT_GE(root->total_frames(), 3);
  for (int n = 1; n <= 3; ++n) {
    // The container is looked up only after the jump, since each frame of the root has its own.
    root->goto_and_stop(n);
    const SceneDef& scene = controller->def().scenes[n - 1];
    DisplayObject* container = root->child_by_name(scene.container);
    ASSERT_NE(container, nullptr) << "frame " << n << " of the root has no " << scene.container;
    for (const Requirement& need : controller->requirements(n)) {
      DisplayObject* child = container->as_container()->find(need.clip);
      if (!child) {
        // Goes on after a failure, so one run lists every missing or short child.
        ADD_FAILURE() << scene.container << " has no child " << need.clip;
        continue;
      }
      // A child that is not a clip counts as one frame: it meets a need of 1 but fails a need of 2
      // or more.
      const auto* clip = dynamic_cast<const Clip*>(child);
      if (need.min_frames > 1 && (!clip || clip->total_frames() < need.min_frames))
        ADD_FAILURE() << scene.container << "." << need.clip << " needs " << need.min_frames << " frames, has "
                      << (clip ? clip->total_frames() : 1);
    }
    for (const std::string& arrow : scene.arrows) {
      const auto* clip = dynamic_cast<const Clip*>(container->as_container()->find(arrow));
      // Nothing in this test starts an arrow, so one found stopped was stopped by the scene file.
      if (clip && !clip->is_playing()) ADD_FAILURE() << scene.container << "." << arrow << " does not run by itself";
    }
  }
}

TEST_P(SceneRequirements, EverySoundOfItsListsIsAFileOfTheApp) {
  const std::string key = GetParam();
  test::AppHarness h;
  const auto controller = make_scene_controller(key, h.platform);
  if (!controller) GTEST_SKIP() << key << " has no scenes yet";
  for (const SceneDef& scene : controller->def().scenes)
    for (const std::string& stem : scene.sounds)
      EXPECT_TRUE(
          std::filesystem::exists(std::filesystem::path(LULLABO_ASSET_DIR) / SoundClass_Final::sound_path(stem)))
          << scene.container << ": " << stem;
}

INSTANTIATE_TEST_SUITE_P(Animals, SceneRequirements, ::testing::ValuesIn(kSongList));

}  // namespace
}  // namespace lullabo
