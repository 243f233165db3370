#include "platform/headless/headless_backend.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/host/host_services.h"
#include "platform/host/script_runner.h"
#include "platform/sdl/art_preparer.h"
#include "platform/sdl/shot_writer.h"
#include "platform/sdl/ttf_font.h"

namespace lullabo {
namespace {

// Headless runs draw the same random numbers every time, so scripts can rely on them.
constexpr std::uint64_t kHeadlessSeed = 1;

}  // namespace

// The shots' text is drawn with SDL_ttf, as in a window.
std::shared_ptr<const Font> HeadlessBackend::open_font(const std::string& name, const std::string& path) const {
  return TtfFont::open(name, path);
}

int HeadlessBackend::run(HostRun& run) {
  const HostOptions& o = run.options;
  const ScreenRule& rule = run.screen_rule;
  const std::string& root = run.root;
  std::optional<Script>& script = run.script;
  const Size area = landscape(o.size.value_or(kDefaultScreenArea));
  DeviceInfo real = native_device_info();
  real.resolution_width = area.width, real.resolution_height = area.height;
  const DeviceInfo info = emulate_device(real, o);
  auto device = std::make_unique<HostDevice>(info, area);
  const Size screen = screen_for(rule, *device, area);
  VirtualClock clock;
  EventLoop loop(clock);
  ShotWriter shots(screen);
  StatsProbe probe(o.stats, loop);
  // Headless runs draw only for shots, unless frames are to be measured: then
  // every frame is drawn, and textures are prepared while loading, as in a window.
  std::optional<SceneArtPreparer> preparer;
  if (probe.wanted() && shots.canvas()) preparer.emplace(*shots.canvas(), loop, scene_files_mode(work()));
  HostServices services(loop, screen, std::move(device), make_virtual_audio(loop, root), root, scene_files_mode(work()),
                        kHeadlessSeed,
                        [this](const std::string& name, const std::string& path) { return open_font(name, path); });
  Stage& stage = services.stage();
  PointerWatch taps = stage.on_pointer([&probe](PointerPhase phase, Point) {
    if (phase == PointerPhase::kRelease) probe.moment(Moment::kTap);
  });
  if (preparer) {
    services.platform().scene_files.set_preparer(&*preparer);
    preparer->on_bound([&probe] { probe.moment(Moment::kSceneFile); });
    services.platform().keep_ready = [&](const std::string& key, const std::vector<DisplayPtr>& shown_as) {
      preparer->keep_ready(key, shown_as);
    };
    stage.set_presenter([&] {
      probe.frame(
          *shots.canvas(), [&] { shots.shot(stage.root(), ""); }, [&] { preparer->after_frame(); });
    });
  }
  ScriptRunner runner(stage, services.device(), std::move(*script),
                      [&](const std::string& file) { return shots.shot(stage.root(), file); });
  std::shared_ptr<void> app = run.start(services.platform(), o.app_args);
  runner.start();
  while (!services.device().exit_requested() && !runner.finished()) {
    const auto due = loop.next_due();
    if (!due) break;
    if (*due > clock.now()) clock.set(*due);
    loop.run_due();
  }
  app.reset();
  stage.off_pointer(taps);
  return runner.failed() ? 1 : 0;
}

}  // namespace lullabo
