#include "platform/host/host_services.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/content/svg_art.h"
#include "platform/debug.h"
#include "platform/host/mp3_length.h"
#include "platform/job_threads.h"
#include "platform/safe_file.h"
#include "platform/traced_audio.h"
#include "platform/virtual_audio.h"
#include "platform/xdg.h"

namespace lullabo {
namespace fs = std::filesystem;

namespace {
constexpr const char* kLibraryFile = "library.scene.json";

// Either backend's audio, with every sound file checked as it is loaded: one
// cut short plays what it holds, after a line that says so. Reading a file's
// frames takes a few milliseconds a song: where slow work runs on workers the
// check runs on one too, and its line follows from the event thread.
class CheckedAudio final : public Audio {
 public:
  CheckedAudio(std::unique_ptr<Audio> audio, std::string root, EventLoop& loop, bool on_workers)
      : audio_(std::move(audio)), root_(std::move(root)), loop_(loop), on_workers_(on_workers) {}
  ~CheckedAudio() override { *alive_ = false; }  // before the checks in flight are joined
  SoundPtr library_sound(std::string_view name) override { return audio_->library_sound(name); }
  void stop_all() override { audio_->stop_all(); }
  SoundPtr load(const std::string& path) override {
    const std::string file = (fs::path(root_) / path).string();
    if (!on_workers_) {
      if (const std::string line = check(file, path); !line.empty()) debug_line(line);
      return audio_->load(path);
    }
    workers_.run([this, alive = alive_, file, path] {
      setpriority(PRIO_PROCESS, pid_t(gettid()), kCheckNice);
      if (std::string line = check(file, path); !line.empty())
        loop_.post_from_any_thread([alive, line = std::move(line)] {
          if (*alive) debug_line(line);
        });
    });
    return audio_->load(path);
  }

 private:
  static constexpr int kCheckNice = 10;
  // The line to say of a file cut short, or "".
  static std::string check(const std::string& file, const std::string& path) {
    const auto length = read_mp3_length(file, nullptr);
    if (!length || !length->truncated()) return {};
    return "Sound file cut short: " + path + ": it plays " + seconds(length->ms) + " of the " +
           seconds(*length->header_ms) + " its header gives";
  }
  static std::string seconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", ms / 1000);
    return text;
  }
  std::unique_ptr<Audio> audio_;
  std::string root_;
  EventLoop& loop_;
  bool on_workers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  JobThreads workers_;  // last: joined first
};

// The worker that warms the library's art runs at this niceness, below the event thread.
constexpr int kWarmNice = 10;

std::shared_ptr<const SceneFile> load_library(const SceneFiles& files) {
  const SceneFileResult r = files.read_now(kLibraryFile);
  if (!r.file) debug_line("Scene file not loaded: " + r.error);
  return r.file;
}

}  // namespace

HostServices::HostServices(EventLoop& loop, Size screen, std::unique_ptr<HostDevice> device,
                           std::unique_ptr<Audio> audio, std::string root, SceneFiles::Mode mode, std::uint64_t seed,
                           FontOpener open_font)
    : root_(std::move(root)),
      open_font_(std::move(open_font)),
      stage_(loop, screen.width, screen.height),
      device_(std::move(device)),
      audio_(std::make_unique<CheckedAudio>(tracing() ? trace_sounds(std::move(audio)) : std::move(audio), root_, loop,
                                            mode == SceneFiles::Mode::kBackground)),
      // Fonts are looked up only when text is made, after construction.
      files_(loop, root_, mode, [this](std::string_view name) { return font(name); }),
      library_file_(load_library(files_)),
      random_(seed),
      platform_{loop,
                stage_,
                *audio_,
                *device_,
                files_,
                library_file_ ? library_file_->symbols : no_library_,
                [this](std::string_view name) { return font(name); },
                random_,
                [this](std::string_view path) { return read_asset(path); },
                app_folder(XdgFolder::kConfig),
                app_folder_floor(XdgFolder::kConfig).value_or(std::filesystem::path())} {
  if (mode != SceneFiles::Mode::kBackground || !library_file_) return;
  warm_library_ = std::jthread([file = library_file_](const std::stop_token& stop) {
    setpriority(PRIO_PROCESS, pid_t(gettid()), kWarmNice);
    for (const auto& [name, symbol] : file->symbols.all()) {
      if (stop.stop_requested()) return;
      if (const auto* art = dynamic_cast<const ArtSymbol*>(symbol.get()))
        if (const auto* svg = dynamic_cast<const SvgArt*>(art->art().get())) svg->ink_bounds();
    }
  });
}

std::optional<std::string> HostServices::read_asset(std::string_view path) const {
  FileText read = read_capped(fs::path(root_) / path, kMaxAssetTextBytes);
  return std::move(read.text);
}

std::shared_ptr<const Font> HostServices::font(std::string_view name) {
  std::lock_guard lock(fonts_mutex_);  // scene files' text is instanced on loading and preparing threads too
  if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
  const std::string path = (fs::path(root_) / "fonts" / (std::string(name) + ".ttf")).string();
  std::shared_ptr<const Font> f = open_font_ ? open_font_(std::string(name), path) : nullptr;
  if (!f) f = std::make_shared<FixedPitchFont>();
  fonts_.emplace(std::string(name), f);
  return f;
}

std::unique_ptr<Audio> make_virtual_audio(EventLoop& loop, const std::string& root) {
  auto length_of = [root](std::string_view name) -> std::optional<double> {
    const fs::path given(name);
    const fs::path file =
        given.has_extension() ? fs::path(root) / given : fs::path(root) / "library" / (std::string(name) + ".mp3");
    std::string why;
    const auto ms = mp3_length_ms(file.string(), &why);
    if (!ms) debug_line("Sound file not loaded: " + file.string() + ": " + why);
    return ms;
  };
  return std::make_unique<VirtualAudio>(loop, std::move(length_of));
}

}  // namespace lullabo
