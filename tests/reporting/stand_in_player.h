// The app on stand-in scene files for all ten animals, each song `kSongMs`
// long, started with the reporting a test gives it and run to the home screen.
#pragma once

#include <memory>
#include <string>

#include "../app/app_harness.h"
#include "../scenes/scene_file_writer.h"
#include "app/lullabo_doc.h"
#include "lyrics/lyric_script.h"

namespace lullabo::test {

// Gives a test the app with file data it controls. The constructor writes a scene file, a song
// length and a lyric script for each song key; start then builds the app on them, replaces the
// controller factory and runs to the home frame. Only after start may enter, pick or bound_key be
// called, since they go through app. The two tap methods find a button by song key and run one
// tick, so the tap is handled before they return.
struct StandInPlayer : AppHarness {
  static constexpr double kSongMs = 10'000;
  std::unique_ptr<LullaboDocClassAndroid> app;

  StandInPlayer() {
    for (const char* key : kSongList) {
      const std::string k = key;
      const std::string containers[3] = {k + "_1", k + "_2", k + "_3"};
      const std::vector<FileChild> kids[3] = {{{"hero", 24}}, {{"hero", 24}}, {{"hero", 24}}};
      write_scene_file(scene_dir, k, containers, kids);
      lengths[song_file(k)] = kSongMs;
      files[lyric_script_file(k)] = "1$2$la$";
    }
  }

  void start(Reporting& reporting) {
    app = std::make_unique<LullaboDocClassAndroid>(platform, reporting);
    app->player().set_controller_factory([](std::string_view key, Platform& p) {
      AnimalDef def{.key = std::string(key)};
      // Container names must match the constructor's: n = 0 gives key + "_1", n = 2 gives key +
      // "_3".
      for (int n = 0; n < 3; ++n)
        def.scenes[n] = {.container = def.key + "_" + std::to_string(n + 1), .layout = fill(1, 1)};
      return std::make_unique<SceneController>(p, def);
    });
    run_until([&] { return app->timeline().current_frame() == kFrameHome; });
  }

  void enter(const std::string& key) {
    tap(centre_of(*app->home().animalBtn->as_container()->child_by_name(key)));
    run_tick();
  }
  void pick(const std::string& key) {
    tap(centre_of(*app->player().picker()->animals->as_container()->child_by_name(key)));
    run_tick();
  }
  // No bound song gives an empty string, so tests can compare without a null check.
  std::string bound_key() { return app->player().bound() ? app->player().bound()->key() : ""; }
};

}  // namespace lullabo::test
