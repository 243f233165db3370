// The app run headless, in the fuzzer's own process, as `lullabo --headless`
// runs it: the real host, screens and players, analytics off. What the run
// writes to standard output is dropped.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/lullabo_doc.h"
#include "platform/debug.h"
#include "platform/headless/headless_backend.h"
#include "platform/host/backend.h"
#include "platform/host/host.h"
#include "platform/sdl/window_backend.h"
#include "reporting/reporting.h"

namespace lullabo::fuzz {

// A folder of the fuzzer's own for the files it hands the app.
inline const std::filesystem::path& scratch() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("lullabo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
  }();
  return dir;
}

inline void write_file(const std::filesystem::path& p, const std::uint8_t* data, std::size_t size) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

struct QuietApp {
  NoAnalytics analytics;
  Reporting reporting{analytics};
  LullaboDocClassAndroid doc;
  QuietApp(Platform& p, const std::string& song) : doc(p, reporting, song) {}
};

// Runs the app with these arguments after the program's name; its exit status.
inline int run_app(std::vector<std::string> args) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const DebugCapture quiet;  // the app's debug lines are not the fuzzer's findings
  args.insert(args.begin(), "lullabo");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string song;
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--song") song = args[i + 1];
  WindowBackend window;  // never opened: every run is headless
  HeadlessBackend headless;
  return run_host(
      int(args.size()), argv.data(),
      [](Device&) {
        return Point{0, 0};
      },
      [song](Platform& p, const std::vector<std::string>&) -> std::shared_ptr<void> {
        return std::make_shared<QuietApp>(p, song);
      },
      Backends{window, headless});
}

}  // namespace lullabo::fuzz
