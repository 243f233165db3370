// build/lullabo: the app on the host (a window, or a headless scripted run).
//   --song KEY            straight to that song (a development aid)
//   --scene FILE          shows a scene file instead of the app (a development aid)
//   --symbol NAME         shows one symbol of FILE or of the screens' library
//   --version             prints the app's version and exits
//   --no-reporting        keeps, writes and sends no analytics event
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/lullabo_doc.h"
#include "app/scene_viewer.h"
#include "app/version.h"
#include "platform/host.h"
#include "reporting/analytics_choice.h"
#include "reporting/reporting.h"

namespace {

using namespace lullabo;

// The app and what it reports to, kept alive together for the host.
struct App {
  std::unique_ptr<AnalyticsClient> analytics;
  Reporting reporting{*analytics};
  LullaboDocClassAndroid doc;
  App(Platform& p, const std::string& song, bool reporting_wanted)
      : analytics(make_analytics(p.loop, reporting_wanted)), doc(p, reporting, song) {}
};

std::string song_arg(const std::vector<std::string>& args) {
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--song") return args[i + 1];
  return "";
}

bool has_flag(const std::vector<std::string>& args, std::string_view flag) {
  return std::find(args.begin(), args.end(), flag) != args.end();
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--version") {
      std::printf("lullabo %.*s\n", int(kAppVersion.size()), kAppVersion.data());
      return 0;
    }
  return run_host(argc, argv, window_size, [](Platform& p, const std::vector<std::string>& args) -> std::shared_ptr<void> {
    if (const SceneViewerArgs viewer = read_scene_viewer_args(args); viewer.wanted())
      return std::make_shared<SceneViewer>(p, viewer);
    return std::make_shared<App>(p, song_arg(args), !has_flag(args, "--no-reporting"));
  });
}
