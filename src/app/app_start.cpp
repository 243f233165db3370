/*
 * Turns a host's argument list into a running application. song_arg checks the song key and
 * reports a bad one as text, while start_app takes a song already chosen and builds either the
 * scene viewer or the app with its reporting. Both only read the arguments, so a host can call
 * song_arg first and stop on its error.
 */
#include "app/app_start.h"

#include <algorithm>

#include "app/home_screen.h"
#include "app/lullabo_doc.h"
#include "app/scene_viewer.h"
#include "app/version.h"
#include "reporting/analytics_choice.h"
#include "reporting/reporting.h"

namespace lullabo {

const char* const kAppHelp =
    "  --song KEY              straight into the player at that song (no splash, no home screen)\n"
    "  --scene FILE            shows a scene file's root clip instead of the app\n"
    "  --symbol NAME           with --scene, one symbol of FILE (or of the screens' library)\n"
    "  --version               prints the app's version and exits\n"
    "  --no-reporting          keeps, writes and sends no analytics event\n";

namespace {

// The app and what it reports to, kept alive together for the host.
struct App {
  // The order of these members matters: `reporting` is built on *analytics and `doc` on
  // `reporting`. Destruction runs in reverse, so the document goes first, while what it reports to
  // still exists.
  std::unique_ptr<AnalyticsClient> analytics;
  Reporting reporting;
  LullaboDocClassAndroid doc;
  App(Platform& p, const std::string& song, bool reporting_wanted)
      : analytics(make_analytics(p.loop, reporting_wanted, kAppVersion, p.threads)),
        reporting(*analytics, nullptr, ReportingSettings{.allowed = reporting_wanted}),
        doc(p, reporting, song) {}
};

std::string keys() {
  std::string out;
  for (const char* key : kSongList) out += (out.empty() ? "" : ", ") + std::string(key);
  return out;
}

// Matches whole arguments only, at any position.
bool has_flag(const std::vector<std::string>& args, std::string_view flag) {
  return std::find(args.begin(), args.end(), flag) != args.end();
}

}  // namespace

// The first --song decides and later ones are ignored. Without one, key and error are both empty;
// otherwise exactly one of them is set.
SongArg song_arg(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--song") continue;
    if (i + 1 == args.size()) return {"", "--song needs a KEY, one of " + keys()};
    const std::string& key = args[i + 1];
    for (const char* k : kSongList)
      if (key == k) return {key, ""};
    return {"", "--song: \"" + key + "\" is not one of " + keys()};
  }
  return {};
}

// The viewer wins over the app, and `song` is then ignored. The shared_ptr<void> still destroys
// the object as its real type, since make_shared recorded how.
std::shared_ptr<void> start_app(Platform& platform, const std::string& song, const std::vector<std::string>& args) {
  if (const SceneViewerArgs viewer = read_scene_viewer_args(args); viewer.wanted())
    return std::make_shared<SceneViewer>(platform, viewer);
  return std::make_shared<App>(platform, song, !has_flag(args, "--no-reporting"));
}

}  // namespace lullabo
