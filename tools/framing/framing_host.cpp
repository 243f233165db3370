#include "framing_host.h"

#include <filesystem>

#include "platform/content/scene_file.h"
#include "platform/debug.h"
#include "platform/virtual_audio.h"
#include "scenes/animals.h"

namespace lullabo {
namespace {

constexpr double kSoundMs = 300'000;  // every song and sound lasts longer than the tools follow it
constexpr std::uint64_t kSeed = 1;
constexpr int kMaxWaitTicks = 24 * 300;  // a scene that has not come by then never will

}  // namespace

SceneHost::SceneHost(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets) {
  auto audio = std::make_unique<VirtualAudio>(loop_, [](std::string_view) { return std::optional(kSoundMs); });
  host_ = std::make_unique<HostServices>(loop_, screen, std::make_unique<HostDevice>(DeviceInfo{}, screen),
                                         std::move(audio), assets, SceneFiles::Mode::kNextTurn, kSeed);
  controller_ = make_scene_controller(key, host_->platform());
  if (!controller_) {
    error_ = key + " has no scene controller";
    return;
  }
  const std::filesystem::path file(scene_file);
  const SceneFileResult read = SceneFileReader(file.parent_path().string()).read(file.filename().string());
  if (!read.file || !read.file->root) {
    error_ = read.file ? scene_file + " names no root clip" : read.error;
    return;
  }
  root_ = std::static_pointer_cast<Clip>(read.file->root->instantiate());
  host_->stage().root().add_child_bottom(root_);
}

SceneHost::~SceneHost() {
  if (controller_ && controller_->scene()) controller_->remove_AllStuff();
}

void SceneHost::tick() {
  Stage& stage = host_->stage();
  for (const auto target = stage.tick_count() + 1; stage.tick_count() < target;) {
    const auto due = loop_.next_due();
    if (!due) return;
    if (*due > clock_.now()) clock_.set(*due);
    loop_.run_due();
  }
}

bool SceneHost::reach_scene(int n) {
  if (!controller_->scene()) controller_->animalLoad(root_, controller_->key());
  for (int i = 0; i < kMaxWaitTicks && controller_->scene() != n; ++i) tick();
  return controller_->scene() == n;
}

FramingRun run_framing(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets) {
  SceneHost host(key, scene_file, screen, assets);
  if (!host.error().empty()) return {.error = host.error()};
  return {.verdicts = check_framing(host.controller(), host.root(), [&] { host.tick(); })};
}

}  // namespace lullabo
