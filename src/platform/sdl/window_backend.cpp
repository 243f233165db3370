#include "platform/sdl/window_backend.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>

#include "platform/host/host_services.h"
#include "platform/host/script_runner.h"
#include "platform/sdl/art_preparer.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/shot_writer.h"
#include "platform/sdl/ttf_font.h"
#include "platform/sdl/window.h"

namespace lullabo {
namespace {

// What wakes the window loop for a task another thread posted.
Uint32 wake_event() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// How long the window loop may sleep for a task due in `us`: to it, rounded
// up (waking early would spin till it is due); for ever (-1) with none due.
int wait_ms(std::optional<Micros> us) {
  if (!us) return -1;
  return int(std::min<Micros>((*us + 999) / 1000, std::numeric_limits<int>::max()));
}

// Without WAYLAND_DISPLAY and XDG_RUNTIME_DIR no Wayland compositor can be
// reached, yet SDL's probe for one makes libwayland print a complaint of its
// own. Leave Wayland out of the probe then, so that "no display" stays one line.
void leave_out_unreachable_wayland() {
  if (std::getenv("SDL_VIDEODRIVER") || std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR")) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

// What the window does with a key; true when the app is to quit.
bool handle_key(SdlWindow& window, const SDL_KeyboardEvent& key) {
  switch (key_action(key)) {
    case KeyAction::kToggleFullscreen: window.set_fullscreen(!window.fullscreen()); break;
    case KeyAction::kLeaveFullscreen: window.set_fullscreen(false); break;
    case KeyAction::kQuit: return true;
    case KeyAction::kNone: break;
  }
  return false;
}

}  // namespace

std::shared_ptr<const Font> WindowBackend::open_font(const std::string& name, const std::string& path) const {
  return TtfFont::open(name, path);
}

int WindowBackend::run(HostRun& run) {
  const HostOptions& o = run.options;
  const ScreenRule& rule = run.screen_rule;
  const std::string& root = run.root;
  const std::string& program = run.program;
  std::optional<Script>& script = run.script;
  leave_out_unreachable_wayland();
  // SDL would hold the screen saver off for the whole run; the device holds it off while a song plays.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  name_app_for_desktop();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !has_display()) {
    std::cerr << program << ": no display to open a window on; to run without one: " << program
              << " --headless --script FILE" << std::endl;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 2;
  }
  // Video goes last, after everything that draws in the window and the window itself.
  struct QuitVideo {
    ~QuitVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
  } quit_video;
  const DeviceInfo info = emulate_device(sdl_device_info(), o);
  Size area = o.size.value_or(kDefaultScreenArea);
  if (o.fullscreen) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) area = {mode.w, mode.h};
  }
  auto device = std::make_unique<SdlDevice>(info, landscape(area));
  SdlDevice& sdl_device = *device;
  const Size screen = screen_for(rule, *device, landscape(area));
  std::string error;
  auto window = SdlWindow::open(screen, o.fullscreen, o.renderer, &error);
  if (!window) {
    std::cerr << program << ": no window: " << error << std::endl;
    return 2;
  }
  window->set_icon(root + "/icon.png");
  if (!window->notice().empty()) std::cerr << program << ": " << window->notice() << std::endl;
  RealClock clock;
  EventLoop loop(clock);
  // The loop sleeps until its next timer, an event, or a task from another thread.
  loop.set_waker([] {
    SDL_Event wake{};
    wake.type = wake_event();
    SDL_PushEvent(&wake);
  });
  std::unique_ptr<SdlAudio> sdl_audio = SdlAudio::open(loop, root);
  SdlAudio* songs = sdl_audio.get();
  std::unique_ptr<Audio> audio = std::move(sdl_audio);
  if (!audio) {
    std::cerr << program << ": no sound, not even SDL's dummy driver: " << SDL_GetError() << std::endl;
    audio = make_virtual_audio(loop, root);
  }
  // The canvas and its preparer outlive the scene files, whose loading threads use them.
  SdlCanvas canvas(window->painter());
  SceneArtPreparer preparer(canvas, loop, scene_files_mode(work()));
  preparer.limit_frame_rasterising();
  HostServices services(loop, screen, std::move(device), std::move(audio), root, scene_files_mode(work()),
                        std::random_device{}(),
                        [this](const std::string& name, const std::string& path) { return open_font(name, path); });
  services.platform().scene_files.set_preparer(&preparer);
  services.platform().keep_ready = [&](const std::string& key, const std::vector<DisplayPtr>& shown_as) {
    preparer.keep_ready(key, shown_as);
  };
  Stage& stage = services.stage();
  StatsProbe probe(o.stats, loop);
  PointerWatch taps = stage.on_pointer([&probe](PointerPhase phase, Point) {
    if (phase == PointerPhase::kRelease) probe.moment(Moment::kTap);
  });
  preparer.on_bound([&probe] { probe.moment(Moment::kSceneFile); });
  auto present = [&] {
    probe.frame(
        canvas, [&] { canvas.draw(stage.root(), window->begin_frame()); },
        [&] {
          window->present(canvas.changed());
          preparer.after_frame();
        });
  };
  stage.set_presenter(present);
  PointerInput input(stage, [&window](Point p) { return window->to_screen(p); });
  ShotWriter shots(screen);
  std::optional<ScriptRunner> runner;
  if (script)
    runner.emplace(stage, services.device(), std::move(*script),
                   [&](const std::string& file) { return shots.shot(stage.root(), file); });

  std::shared_ptr<void> app = run.start(services.platform(), o.app_args);
  if (runner) runner->start();
  bool quit = false;
  while (!quit && !services.device().exit_requested() && !(runner && runner->quit())) {
    const auto due = loop.next_due();
    SDL_Event e;
    const auto wait_start = std::chrono::steady_clock::now();
    bool got =
        SDL_WaitEventTimeout(&e, wait_ms(due ? std::optional(std::max<Micros>(0, *due - loop.now())) : std::nullopt));
    probe.waited(std::chrono::steady_clock::now() - wait_start);
    bool handled_input = false;
    for (; got; got = SDL_PollEvent(&e)) {
      if (input.handle(e)) {
        handled_input = true;
        continue;
      }
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_KEYDOWN && handle_key(*window, e.key)) quit = true;
      if (e.type == SDL_APP_WILLENTERBACKGROUND) services.device().deactivate();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) services.device().deactivate();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        window->expose();
        present();
      }
    }
    const std::size_t ran = loop.run_due();
    if (songs) sdl_device.song_playing(songs->song_playing());
    // While the frame rate is 0 no tick draws: what input or a timer changed is drawn at once.
    if (stage.frame_rate() == 0 && (handled_input || ran > 0)) present();
  }
  app.reset();
  stage.off_pointer(taps);
  const int status = runner && runner->failed() ? 1 : 0;
  runner.reset();
  return status;
}

}  // namespace lullabo
