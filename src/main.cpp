// build/lullabo: the app on the host (a window, or a headless scripted run).
// The host reads its own options (host.h); these are the app's (kAppHelp).
// `--help` lists both.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/home_screen.h"
#include "app/lullabo_doc.h"
#include "app/scene_viewer.h"
#include "app/version.h"
#include "platform/headless/headless_backend.h"
#include "platform/host/host.h"
#include "platform/sdl/window_backend.h"
#include "reporting/analytics_choice.h"
#include "reporting/reporting.h"

namespace {

using namespace lullabo;

constexpr const char* kAppHelp =
    "  --song KEY              straight into the player at that song (no splash, no home screen)\n"
    "  --scene FILE            shows a scene file's root clip instead of the app\n"
    "  --symbol NAME           with --scene, one symbol of FILE (or of the screens' library)\n"
    "  --version               prints the app's version and exits\n"
    "  --no-reporting          keeps, writes and sends no analytics event\n";

// The app and what it reports to, kept alive together for the host.
struct App {
  std::unique_ptr<AnalyticsClient> analytics;
  Reporting reporting;
  LullaboDocClassAndroid doc;
  App(Platform& p, const std::string& song, bool reporting_wanted)
      : analytics(make_analytics(p.loop, reporting_wanted, kAppVersion)),
        reporting(*analytics, nullptr, ReportingSettings{.allowed = reporting_wanted}),
        doc(p, reporting, song) {}
};

std::string keys() {
  std::string out;
  for (const char* key : kSongList) out += (out.empty() ? "" : ", ") + std::string(key);
  return out;
}

// The song asked for with --song ("" for none), or why it cannot be had.
struct SongArg {
  std::string key, error;
};

SongArg song_arg(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--song") continue;
    if (i + 1 == argc) return {"", "--song needs a KEY, one of " + keys()};
    const std::string key = argv[i + 1];
    for (const char* k : kSongList)
      if (key == k) return {key, ""};
    return {"", "--song: \"" + key + "\" is not one of " + keys()};
  }
  return {};
}

bool has_flag(const std::vector<std::string>& args, std::string_view flag) {
  return std::find(args.begin(), args.end(), flag) != args.end();
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit (or a disk that fills up) makes a write fail, which the
  // event file answers with one line; the signal would kill the app instead.
  std::signal(SIGXFSZ, SIG_IGN);
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--version") {
      std::printf("lullabo %.*s\n", int(kAppVersion.size()), kAppVersion.data());
      return 0;
    }
  const SongArg song = song_arg(argc, argv);
  if (!song.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "lullabo", song.error.c_str());
    return 2;
  }
  WindowBackend window;
  HeadlessBackend headless;
  return run_host(
      argc, argv, window_size,
      [key = song.key](Platform& p, const std::vector<std::string>& args) -> std::shared_ptr<void> {
        if (const SceneViewerArgs viewer = read_scene_viewer_args(args); viewer.wanted())
          return std::make_shared<SceneViewer>(p, viewer);
        return std::make_shared<App>(p, key, !has_flag(args, "--no-reporting"));
      },
      Backends{window, headless}, kAppHelp);
}
