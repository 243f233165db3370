// Feeds arbitrary bytes to the app as the gorilla's lyric script: the app
// plays the song with its karaoke line over the real scene for a while,
// drawing the screen now and then, and must neither crash nor hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz_app.h"

namespace fs = std::filesystem;

namespace {

// The build's assets, linked, but for the lyric script, which is the input.
const fs::path& assets() {
  static const fs::path dir = [] {
    const fs::path from = LULLABO_ASSET_DIR, to = lullabo::fuzz::scratch() / "assets";
    fs::create_directories(to / "Songs");
    for (const auto& e : fs::directory_iterator(from))
      if (e.path().filename() != "Songs" && !fs::exists(fs::symlink_status(to / e.path().filename())))
        fs::create_symlink(e.path(), to / e.path().filename());
    for (const auto& e : fs::directory_iterator(from / "Songs"))
      if (e.path().filename() != "gorilla.lyrics" &&
          !fs::exists(fs::symlink_status(to / "Songs" / e.path().filename())))
        fs::create_symlink(e.path(), to / "Songs" / e.path().filename());
    std::ofstream(lullabo::fuzz::scratch() / "lyrics.script") << "wait 1\ndraw\nwait 2\ndraw\nwait 4\ndraw\nquit\n";
    ::setenv("LULLABO_ASSETS", to.c_str(), 1);
    return to;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lullabo::fuzz::write_file(assets() / "Songs/gorilla.lyrics", data, size);
  lullabo::fuzz::run_app({"--headless", "--size", "320x200", "--song", "gorilla", "--script",
                          (lullabo::fuzz::scratch() / "lyrics.script").string()});
  return 0;
}
