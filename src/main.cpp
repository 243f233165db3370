// build/lullabo: the app on the host (a window, or a headless scripted run).
// The host reads its own options (host.h); the app reads its own (kAppHelp).
// `--help` lists both.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_start.h"
#include "app/version.h"
#include "platform/headless/headless_backend.h"
#include "platform/host/host.h"
#include "platform/sdl/window_backend.h"
#include "screen/screen_size.h"

int main(int argc, char** argv) {
  // A file-size limit (or a disk that fills up) makes a write fail, which the
  // event file answers with one line; the signal would kill the app instead.
  std::signal(SIGXFSZ, SIG_IGN);
  using namespace lullabo;
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  for (const std::string& a : args)
    if (a == "--version") {
      std::printf("lullabo %.*s\n", int(kAppVersion.size()), kAppVersion.data());
      return 0;
    }
  const SongArg song = song_arg(args);
  if (!song.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "lullabo", song.error.c_str());
    return 2;
  }
  WindowBackend window;
  HeadlessBackend headless;
  return run_host(
      argc, argv, window_size,
      [key = song.key](Platform& p, const std::vector<std::string>& app_args) { return start_app(p, key, app_args); },
      Backends{window, headless}, kAppHelp);
}
