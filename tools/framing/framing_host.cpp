#include "framing_host.h"

#include <filesystem>

#include "platform/content/scene_file.h"
#include "platform/debug.h"
#include "platform/host/host_services.h"
#include "platform/sdl/ttf_font.h"
#include "platform/virtual_audio.h"
#include "scenes/animals.h"

namespace lullabo {
namespace {

constexpr double kSoundMs = 300'000;  // every song and sound lasts longer than the check follows it
constexpr std::uint64_t kSeed = 1;

}  // namespace

FramingRun run_framing(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets) {
  const DebugCapture quiet;  // the app's debug lines are not the check's verdicts
  VirtualClock clock;
  EventLoop loop(clock);
  auto audio = std::make_unique<VirtualAudio>(loop, [](std::string_view) { return std::optional(kSoundMs); });
  HostServices host(loop, screen, std::make_unique<HostDevice>(DeviceInfo{}, screen), std::move(audio), assets,
                    SceneFiles::Mode::kNextTurn, kSeed, TtfFont::open);
  const auto controller = make_scene_controller(key, host.platform());
  if (!controller) return {.error = key + " has no scene controller"};
  const std::filesystem::path file(scene_file);
  const SceneFileResult read = SceneFileReader(file.parent_path().string()).read(file.filename().string());
  if (!read.file || !read.file->root) return {.error = read.file ? scene_file + " names no root clip" : read.error};
  const auto root = std::static_pointer_cast<Clip>(read.file->root->instantiate());
  host.stage().root().add_child_bottom(root);
  Stage& stage = host.stage();
  const auto tick = [&] {
    for (const auto target = stage.tick_count() + 1; stage.tick_count() < target;) {
      const auto due = loop.next_due();
      if (!due) return;
      if (*due > clock.now()) clock.set(*due);
      loop.run_due();
    }
  };
  return {.verdicts = check_framing(*controller, root, tick)};
}

}  // namespace lullabo
