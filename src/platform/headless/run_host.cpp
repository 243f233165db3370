// run_host: the command line, then a headless run on the virtual clock or a
// window on the real clock, both with the same services and script runner.
#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "platform/asset_root.h"
#include "platform/headless/host_services.h"
#include "platform/headless/script_runner.h"
#include "platform/host.h"
#include "platform/sdl/art_preparer.h"
#include "platform/sdl/frame_stats.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window.h"

namespace lullabo {
namespace {

// The screen area of a desktop window (or of a headless run) unless --size says otherwise.
constexpr Size kDefaultScreenArea{1280, 800};
// Headless runs draw the same random numbers every time, so scripts can rely on them.
constexpr std::uint64_t kHeadlessSeed = 1;
// The window loop sleeps at most this long between looks at its events.
constexpr int kMaxWaitMs = 50;
// While the frame rate is 0 no tick draws; the window is still redrawn this often.
constexpr double kFrozenRedrawMs = 100;

std::string asset_root(const std::string& program) {
  char* base = SDL_GetBasePath();
  const std::filesystem::path dir = base ? std::filesystem::path(base) : program_dir(program, std::getenv("PATH"));
  SDL_free(base);
  return find_asset_root(dir).string();
}

Size landscape(Size s) { return s.height > s.width ? Size{s.height, s.width} : s; }

Size screen_for(const ScreenRule& rule, Device& device, Size area) {
  const Point s = rule(device);
  return s.x > 0 && s.y > 0 ? Size{int(s.x), int(s.y)} : area;
}

// Draws the screen as a window without a GPU does, with the CPU painter (art
// that turns is smooth at its edges), and writes it as PNG.
class ShotWriter {
 public:
  explicit ShotWriter(Size screen) : screen_(screen) {}
  // Draws `root`, and writes it to `file` unless that is empty; "" or why it could not.
  std::string shot(const DisplayObject& root, const std::string& file) {
    canvas()->draw(root);
    return file.empty() ? "" : target_->save_png(file);
  }
  // The canvas of the offscreen pixels, made at the first need.
  SdlCanvas* canvas() {
    if (!target_) {
      target_ = std::make_unique<CpuOffscreen>(screen_);
      canvas_ = std::make_unique<SdlCanvas>(target_->painter());
    }
    return canvas_.get();
  }

 private:
  Size screen_;
  std::unique_ptr<CpuOffscreen> target_;
  std::unique_ptr<SdlCanvas> canvas_;
};

// --stats: times the drawing of each frame (the canvas's walk and draw, the
// present, the uploads after it) and reports.
class StatsProbe {
 public:
  StatsProbe(bool wanted, const EventLoop& loop) : wanted_(wanted), loop_(loop) {}
  bool wanted() const { return wanted_; }
  template <class Draw>
  void frame(const SdlCanvas& canvas, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    if (!wanted_) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!stats_) stats_.emplace(canvas, std::cerr, loop_.now());
    stats_->frame(ms, loop_.now());
  }

 private:
  bool wanted_;
  const EventLoop& loop_;
  std::optional<FrameStats> stats_;
};

int run_headless(const HostOptions& o, std::optional<Script> script, const ScreenRule& rule, const StartApp& start,
                 const std::string& root) {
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
  if (probe.wanted() && shots.canvas()) preparer.emplace(*shots.canvas(), loop);
  HostServices services(loop, screen, std::move(device), make_virtual_audio(loop, root),
                        root, SceneFiles::Mode::kNextTurn, kHeadlessSeed);
  Stage& stage = services.stage();
  if (preparer) {
    services.platform().scene_files.set_preparer(&*preparer);
    stage.set_presenter([&] {
      probe.frame(*shots.canvas(), [&] { shots.shot(stage.root(), ""), preparer->after_frame(); });
    });
  }
  ScriptRunner runner(stage, services.device(), std::move(*script),
                      [&](const std::string& file) { return shots.shot(stage.root(), file); });
  std::shared_ptr<void> app = start(services.platform(), o.app_args);
  runner.start();
  while (!services.device().exit_requested() && !runner.finished()) {
    const auto due = loop.next_due();
    if (!due) break;
    if (*due > clock.now()) clock.set(*due);
    loop.run_due();
  }
  app.reset();
  return runner.failed() ? 1 : 0;
}

// Pixel buffers (rasterised art, software textures) come and go with every
// scene file. glibc raises its threshold for serving large blocks by mmap each
// time such a block is freed, after which they come from the heap and stay
// there when freed; a fixed threshold gives them back to the system at once.
void return_large_blocks_when_freed() {
#if defined(__GLIBC__)
  constexpr int kMmapThresholdBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMmapThresholdBytes);
#endif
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

int run_window(const HostOptions& o, std::optional<Script> script, const ScreenRule& rule, const StartApp& start,
               const std::string& root, const std::string& program) {
  leave_out_unreachable_wayland();
  // SDL would hold the screen saver off for the whole run; the device holds it off while a song plays.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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
  RealClock clock;
  EventLoop loop(clock);
  std::unique_ptr<SdlAudio> sdl_audio = SdlAudio::open(loop, root);
  SdlAudio* songs = sdl_audio.get();
  std::unique_ptr<Audio> audio = std::move(sdl_audio);
  if (!audio) {
    std::cerr << program << ": no sound, not even SDL's dummy driver: " << SDL_GetError() << std::endl;
    audio = make_virtual_audio(loop, root);
  }
  // The canvas and its preparer outlive the scene files, whose loading threads use them.
  SdlCanvas canvas(window->painter());
  SceneArtPreparer preparer(canvas, loop);
  preparer.limit_frame_rasterising();
  HostServices services(loop, screen, std::move(device), std::move(audio), root,
                        SceneFiles::Mode::kBackground, std::random_device{}());
  services.platform().scene_files.set_preparer(&preparer);
  Stage& stage = services.stage();
  StatsProbe probe(o.stats, loop);
  Micros last_present = 0;
  auto present = [&] {
    probe.frame(canvas, [&] {
      canvas.draw(stage.root(), window->begin_frame());
      window->present(canvas.changed());
      preparer.after_frame();
    });
    last_present = loop.now();
  };
  stage.set_presenter(present);
  PointerInput input(stage, [&window](Point p) { return window->to_screen(p); });
  ShotWriter shots(screen);
  std::optional<ScriptRunner> runner;
  if (script)
    runner.emplace(stage, services.device(), std::move(*script),
                   [&](const std::string& file) { return shots.shot(stage.root(), file); });

  std::shared_ptr<void> app = start(services.platform(), o.app_args);
  if (runner) runner->start();
  bool quit = false;
  while (!quit && !services.device().exit_requested() && !(runner && runner->quit())) {
    const auto due = loop.next_due();
    const Micros wait_us = due ? std::max<Micros>(0, *due - loop.now()) : from_ms(kMaxWaitMs);
    SDL_Event e;
    for (bool got = SDL_WaitEventTimeout(&e, std::min<int>(kMaxWaitMs, int(wait_us / 1000))); got;
         got = SDL_PollEvent(&e)) {
      if (input.handle(e)) continue;
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_KEYDOWN && handle_key(*window, e.key)) quit = true;
      if (e.type == SDL_APP_WILLENTERBACKGROUND) services.device().deactivate();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) services.device().deactivate();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        window->expose();
        present();
      }
    }
    loop.run_due();
    if (songs) sdl_device.song_playing(songs->song_playing());
    if (stage.frame_rate() == 0 && to_ms(loop.now() - last_present) >= kFrozenRedrawMs) present();
  }
  app.reset();
  const int status = runner && runner->failed() ? 1 : 0;
  runner.reset();
  return status;
}

}  // namespace

int run_host(int argc, char** argv, ScreenRule screen_rule, StartApp start, const std::string& app_help) {
  const std::string program = argc > 0 ? argv[0] : "lullabo";
  return_large_blocks_when_freed();
  const ParsedOptions parsed = parse_host_options(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << program << ": " << parsed.error << " (" << program << " --help lists the options)" << std::endl;
    return 2;
  }
  const HostOptions& o = parsed.options;
  if (o.help) {
    std::cout << host_usage(program) << "\n" << host_options_help() << app_help << std::flush;
    return 0;
  }
  std::optional<Script> script;
  if (!o.script.empty()) {
    ParsedScript s = read_script(o.script);
    if (!s.error.empty()) {
      std::cerr << program << ": " << s.error << std::endl;
      return 2;
    }
    script = std::move(s.script);
  }
  const std::string root = asset_root(program);
  if (o.headless) {
    if (!script) {
      std::cerr << program << ": --headless needs --script FILE" << std::endl;
      return 2;
    }
    return run_headless(o, std::move(script), screen_rule, start, root);
  }
  return run_window(o, std::move(script), screen_rule, start, root, program);
}

}  // namespace lullabo
