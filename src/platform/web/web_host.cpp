// The browser's host: the page calls lullabo_start() once the app's files are
// in (and, in a real run, after the tap on its play button), with the command
// line of the URL and the device as the browser describes it. A run is driven
// by the page's animation frames: on the audio-led real clock it runs what is
// due; on the virtual clock (a script run) it moves from event to event for a
// slice of each frame, as a headless desktop run does, and tells the page when
// the script has ended.
#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/clip.h"
#include "platform/content/scene_files.h"
#include "platform/content/svg_art.h"
#include "platform/debug.h"
#include "platform/host/backend.h"
#include "platform/host/find_by_name.h"
#include "platform/host/host.h"
#include "platform/host/script.h"
#include "platform/host/script_runner.h"
#include "platform/process_usage.h"
#include "platform/virtual_audio.h"
#include "platform/web/web_art.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_font.h"
#include "platform/web/web_stats.h"
#include "platform/xdg.h"

EM_JS(void, lullabo_js_screen, (int width, int height), { LullaboPage.screen(width, height); });
EM_JS(void, lullabo_js_shot, (const char* name), { LullaboPage.shot(UTF8ToString(name)); });
EM_JS(void, lullabo_js_finished, (int status), { LullaboPage.finished(status); });
EM_JS(void, lullabo_js_exit, (), { LullaboPage.exitApp(); });
EM_JS(void, lullabo_js_wake_lock, (int on), { LullaboPage.wakeLock(on); });
EM_JS(void, lullabo_js_immersive, (), { LullaboPage.immersive(); });
EM_JS(void, lullabo_js_open_url, (const char* url), { LullaboPage.openUrl(UTF8ToString(url)); });
EM_JS(void, lullabo_js_art_prepare, (int id, double scale, int ahead), { LullaboPage.artPrepare(id, scale, ahead); });
EM_JS(void, lullabo_js_found, (double x, double y), { LullaboPage.found = [ x, y ]; });
EM_JS(double, lullabo_js_memory_bytes, (), { return LullaboPage.memoryBytes(); });

namespace lullabo {
namespace {

constexpr const char* kRoot = "/assets";
constexpr const char* kLibraryFile = "library.scene.json";
constexpr const char* kHitFile = "/web-data/hit-images.bin";
constexpr const char* kLengthsFile = "/web-data/sound-lengths.tsv";
// The page's address of the assets, for what it fetches itself (sounds).
constexpr const char* kAssetUrl = "assets/";
// As on the desktop: the same random numbers in every scripted run.
constexpr std::uint64_t kScriptSeed = 1;
// A script run moves virtual time for at most this long in each animation frame.
constexpr double kVirtualSliceMs = 30;

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The real clock, less the time the page was hidden: a hidden page stands still.
class PageClock final : public Clock {
 public:
  Micros now() const override { return from_ms(emscripten_get_now() - start_ms_ - hidden_ms_ - hidden_now()); }
  void hide() {
    if (!hidden_since_) hidden_since_ = emscripten_get_now();
  }
  void show() {
    hidden_ms_ += hidden_now();
    hidden_since_.reset();
  }

 private:
  double hidden_now() const { return hidden_since_ ? emscripten_get_now() - *hidden_since_ : 0; }
  double start_ms_ = emscripten_get_now();
  double hidden_ms_ = 0;
  std::optional<double> hidden_since_;
};

class WebDevice final : public Device {
 public:
  WebDevice(DeviceInfo info, Size area, bool page) : host_(std::move(info), area), page_(page) {}
  const DeviceInfo& info() const override { return host_.info(); }
  Point screen_area() const override { return host_.screen_area(); }
  void enter_immersive() override {
    host_.enter_immersive();
    if (page_) lullabo_js_immersive();
  }
  void keep_awake() override {
    host_.keep_awake();
    if (page_) lullabo_js_wake_lock(1);
  }
  void allow_sleep() override {
    host_.allow_sleep();
    if (page_) lullabo_js_wake_lock(0);
  }
  void on_deactivate(std::function<void()> handler) override { host_.on_deactivate(std::move(handler)); }
  void exit_app() override { host_.exit_app(); }
  void open_url(const std::string& url) override {
    host_.open_url(url);
    if (page_) lullabo_js_open_url(url.c_str());
  }
  HostDevice& host() { return host_; }

 private:
  HostDevice host_;
  bool page_;  // a real run: requests go to the browser
};

// Sounds checked as they are loaded, as the desktop checks its files: one
// cut short plays what it holds, after a line that says so.
class CheckedAudio final : public Audio {
 public:
  CheckedAudio(std::unique_ptr<Audio> audio, const SoundLengths& lengths)
      : audio_(std::move(audio)), lengths_(lengths) {}
  SoundPtr library_sound(std::string_view name) override { return audio_->library_sound(name); }
  void stop_all() override { audio_->stop_all(); }
  SoundPtr load(const std::string& path) override {
    if (const auto it = lengths_.find(path);
        it != lengths_.end() && it->second.header_ms && *it->second.header_ms - it->second.ms > kCutShortMs) {
      char text[96];
      std::snprintf(text, sizeof text, ": it plays %.1f s of the %.1f s its header gives", it->second.ms / 1000,
                    *it->second.header_ms / 1000);
      debug_line("Sound file cut short: " + path + text);
    }
    return audio_->load(path);
  }

 private:
  // What a file may fall short of its header before it counts as cut short.
  static constexpr double kCutShortMs = 100;
  std::unique_ptr<Audio> audio_;
  const SoundLengths& lengths_;
};

// The art of a staged root and the raster scale each is drawn at, as the canvas will draw it.
class NeedsCanvas final : public Canvas {
 public:
  std::set<std::pair<int, double>> found;  // the page's art number, raster scale
  void draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double) override {
    add(*art, to_screen);
  }
  void draw_text(const TextField&, const Matrix&, double) override {}
  void set_clip(const std::optional<Rect>&) override {}
  void begin_mask(const std::vector<MaskPiece>& pieces, const Rect&) override {
    for (const MaskPiece& p : pieces) add(*p.art, p.to_screen);
  }
  void end_mask() override {}

 private:
  void add(const Art& art, const Matrix& m) {
    if (const auto* svg = dynamic_cast<const SvgArt*>(&art))
      found.insert({web_art_id(*svg), WebCanvas::raster_scale(art, m)});
  }
};

// Loads complete once the page has decoded the file's art as images and
// rasterised what its first frame shows, as the app stages it, a slice a turn.
class PagePreparer final : public ArtPreparer {
 public:
  Handover prepare(const std::shared_ptr<const SceneFile>& file, const SceneStaging& staging) override {
    // The root's first frame (its first scene) before the load completes; its
    // other frames (the next scenes) after, while the first one shows.
    if (file->root && staging) {
      auto root = std::static_pointer_cast<Clip>(file->root->instantiate());
      std::set<std::pair<int, double>> asked;
      for (int frame = 1; frame <= root->total_frames(); ++frame) {
        root->goto_and_stop(frame);
        staging(*root, frame);
        NeedsCanvas needs;
        draw_tree(*root, needs);
        for (const auto& need : needs.found)
          if (asked.insert(need).second) lullabo_js_art_prepare(need.first, need.second, frame > 1);
      }
    }
    if (web_art_pending() == 0) return {};
    return [this](std::function<void()> complete) { waiting_.push_back(std::move(complete)); };
  }
  void bound(const std::shared_ptr<Clip>&, const SceneStaging&) override {}
  void released() override {}
  bool waiting() const { return !waiting_.empty(); }
  // Completes the loads waiting, once every art is decoded.
  void hand_over() {
    if (waiting_.empty() || web_art_pending() > 0) return;
    std::vector<std::function<void()>> ready;
    ready.swap(waiting_);
    for (auto& complete : ready) complete();
  }

 private:
  std::vector<std::function<void()>> waiting_;
};

SoundLengths& sound_lengths() {
  static SoundLengths lengths = parse_sound_lengths(read_file(kLengthsFile).value_or(""));
  return lengths;
}

std::unique_ptr<Audio> make_audio(EventLoop& loop, bool virtual_time) {
  if (!virtual_time) return std::make_unique<WebAudio>(loop, kAssetUrl, sound_lengths());
  return std::make_unique<VirtualAudio>(loop, [](std::string_view name) -> std::optional<double> {
    const std::string path =
        std::string(name).find('.') == std::string::npos ? library_sound_path(name) : std::string(name);
    const auto it = sound_lengths().find(path);
    if (it == sound_lengths().end()) {
      debug_line("Sound file not loaded: " + std::string(kRoot) + "/" + path + ": no such file");
      return std::nullopt;
    }
    return it->second.ms;
  });
}

std::shared_ptr<const SceneFile> load_library(const SceneFiles& files) {
  const SceneFileResult r = files.read_now(kLibraryFile);
  if (!r.file) debug_line("Scene file not loaded: " + r.error);
  return r.file;
}

// Everything one run owns, made in the order each needs the other.
struct Run {
  HostOptions options;
  bool virtual_time;
  VirtualClock virtual_clock;
  PageClock page_clock;
  EventLoop loop;
  std::unique_ptr<WebDevice> device;
  Size screen;
  Stage stage;
  std::unique_ptr<Audio> audio;
  std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts;
  SceneFiles files;
  std::shared_ptr<const SceneFile> library_file;
  SymbolLibrary no_library;
  Random random;
  Platform platform;
  WebCanvas canvas;
  PagePreparer preparer;
  WebStats stats;
  std::optional<ScriptRunner> runner;
  std::shared_ptr<void> app;
  bool hidden = false;

  Run(HostOptions o, bool virtual_run, std::unique_ptr<WebDevice> d, Size s)
      : options(std::move(o)),
        virtual_time(virtual_run),
        loop(virtual_run ? static_cast<Clock&>(virtual_clock) : page_clock),
        device(std::move(d)),
        screen(s),
        stage(loop, s.width, s.height),
        audio(std::make_unique<CheckedAudio>(make_audio(loop, virtual_run), sound_lengths())),
        files(loop, kRoot, SceneFiles::Mode::kNextTurn, [this](std::string_view name) { return font(name); }),
        library_file(load_library(files)),
        random(virtual_run ? kScriptSeed : std::uint64_t(emscripten_get_now() * 1000)),
        platform{loop,
                 stage,
                 *audio,
                 *device,
                 files,
                 library_file ? library_file->symbols : no_library,
                 [this](std::string_view name) { return font(name); },
                 random,
                 [](std::string_view path) { return read_file(std::string(kRoot) + "/" + std::string(path)); },
                 app_folder(XdgFolder::kConfig),
                 app_folder_floor(XdgFolder::kConfig).value_or(std::filesystem::path())} {
    files.set_preparer(&preparer);
    platform.threads = false;
  }

  std::shared_ptr<const Font> font(std::string_view name) {
    if (auto it = fonts.find(name); it != fonts.end()) return it->second;
    return fonts.emplace(std::string(name), std::make_shared<WebFont>(std::string(name))).first->second;
  }

  std::string shot(const std::string& file) {
    canvas.draw(stage.root());
    if (!file.empty()) lullabo_js_shot(file.c_str());
    return "";
  }

  bool over() const { return device->host().exit_requested() || (runner && (runner->finished() || runner->quit())); }
};

std::unique_ptr<Run> g_run;

void end_run(int status) {
  if (!g_run) return;
  const bool virtual_time = g_run->virtual_time;
  emscripten_cancel_main_loop();
  g_run->app.reset();
  g_run.reset();
  if (virtual_time) lullabo_js_finished(status);
  else lullabo_js_exit();
}

void frame() {
  if (!g_run || g_run->hidden) return;
  Run& r = *g_run;
  r.preparer.hand_over();
  if (!r.virtual_time) {
    r.loop.run_due();
    if (r.over()) end_run(r.runner && r.runner->failed() ? 1 : 0);
    return;
  }
  const double start = emscripten_get_now();
  while (emscripten_get_now() - start < kVirtualSliceMs) {
    r.preparer.hand_over();
    if (r.preparer.waiting()) return;  // virtual time holds while the page decodes art
    if (r.over()) break;
    const auto due = r.loop.next_due();
    if (!due) break;
    if (*due > r.virtual_clock.now()) r.virtual_clock.set(*due);
    r.loop.run_due();
  }
  if (r.over() || !r.loop.next_due()) end_run(r.runner && r.runner->failed() ? 1 : 0);
}

std::vector<std::string> split_args(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

ScreenRule g_screen_rule;
StartApp g_start;

}  // namespace

void set_web_app(ScreenRule screen_rule, StartApp start) {
  g_screen_rule = std::move(screen_rule);
  g_start = std::move(start);
}

// Defined here for the scripts' `memory` command: the page's wasm memory and JS heap.
std::size_t resident_bytes() { return std::size_t(lullabo_js_memory_bytes()); }
double cpu_ms() { return emscripten_get_now(); }

}  // namespace lullabo

using namespace lullabo;

extern "C" {

// `args`: the command line (host options and app options, as on the desktop);
// `os`, `arm`, the screen's resolution and the viewport: the browser's device,
// which emulation options override. 0 when the run started, else the exit
// status a desktop run would end with.
EMSCRIPTEN_KEEPALIVE int lullabo_start(const char* args, int os, int arm, int resolution_w, int resolution_h,
                                       int viewport_w, int viewport_h) {
  if (g_run) return 0;
  if (hit_table().size() == 0 && !load_hit_table(kHitFile))
    std::cerr << "lullabo: " << kHitFile << " is missing or damaged: art takes taps over its whole bounds" << std::endl;
  const ParsedOptions parsed = parse_host_options(split_args(args));
  if (!parsed.error.empty()) {
    std::cerr << "lullabo: " << parsed.error << std::endl;
    return 2;
  }
  const HostOptions& o = parsed.options;
  std::optional<Script> script;
  if (!o.script.empty()) {
    ParsedScript s = read_script(o.script);
    if (!s.error.empty()) {
      std::cerr << "lullabo: " << s.error << std::endl;
      return 2;
    }
    script = std::move(s.script);
  }
  const bool virtual_time = script.has_value();
  DeviceInfo real = native_device_info();
  Size area = landscape(o.size.value_or(kDefaultScreenArea));
  if (virtual_time) {
    real.resolution_width = area.width, real.resolution_height = area.height;
  } else {
    real.os = OsFamily(os);
    real.cpu_architecture = arm ? "ARM" : "x86";
    real.resolution_width = resolution_w, real.resolution_height = resolution_h;
    if (real.os == OsFamily::kAndroid) {
      // A page in full screen has the whole screen: Android's immersive size.
      const Size full = landscape({resolution_w, resolution_h});
      real.immersive_supported = true, real.immersive_width = full.width, real.immersive_height = full.height;
    }
    if (!o.size) area = landscape({viewport_w, viewport_h});
  }
  auto device = std::make_unique<WebDevice>(emulate_device(real, o), area, !virtual_time);
  const Size screen = screen_for(g_screen_rule, *device, area);
  lullabo_js_screen(screen.width, screen.height);
  g_run = std::make_unique<Run>(o, virtual_time, std::move(device), screen);
  Run& r = *g_run;
  if (!virtual_time || o.stats)
    r.stage.set_presenter([&r] { r.stats.frame([&r] { r.canvas.draw(r.stage.root()); }, r.loop.now()); });
  r.stats.enable(o.stats);
  if (script)
    r.runner.emplace(r.stage, r.device->host(), std::move(*script), [&r](const std::string& f) { return r.shot(f); });
  r.app = g_start(r.platform, o.app_args);
  if (!r.app) {
    g_run.reset();
    return 2;
  }
  if (r.runner) r.runner->start();
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}

EMSCRIPTEN_KEEPALIVE void lullabo_pointer(int kind, double x, double y) {
  if (!g_run || g_run->virtual_time) return;
  const Point p{x, y};
  if (kind == 0) g_run->stage.press(p);
  else if (kind == 1) g_run->stage.move(p);
  else g_run->stage.release(p);
}

// The page was hidden (1) or shown again (0). Hidden is the app's going to the background.
EMSCRIPTEN_KEEPALIVE void lullabo_visibility(int hidden) {
  if (!g_run || g_run->virtual_time || g_run->hidden == bool(hidden)) return;
  Run& r = *g_run;
  r.hidden = hidden;
  if (hidden) {
    r.page_clock.hide();
    r.device->host().deactivate();
    if (r.over()) end_run(0);
  } else {
    r.page_clock.show();
  }
}

// The system's back gesture: the back button on the screens that show one.
EMSCRIPTEN_KEEPALIVE void lullabo_back() {
  if (!g_run || g_run->virtual_time) return;
  if (const auto target = find_by_name(g_run->stage, "BackBtn"); target && target->point) {
    g_run->stage.press(*target->point);
    g_run->stage.release(*target->point);
  }
}

EMSCRIPTEN_KEEPALIVE void lullabo_channel_ended(int id) { WebAudio::channel_ended(id); }

// For tests that tap as a person would: where a tap on NAME would land, in
// screen pixels (as a script's `tap NAME`), handed to the page; 0 if nothing is called so.
EMSCRIPTEN_KEEPALIVE int lullabo_find(const char* name) {
  if (!g_run) return 0;
  const auto target = find_by_name(g_run->stage, name);
  if (!target || !target->point) return 0;
  lullabo_js_found(target->point->x, target->point->y);
  return 1;
}

}  // extern "C"
