// A stand-in scene file built in the test: a root clip of three frames, each
// with its container (a 1200 x 800 backdrop) and named child clips of given
// frame counts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../app/app_harness.h"
#include "scenes/scene_controller.h"

namespace lullabo::test {

struct FixtureChild {
  std::string name;
  int frames;
  bool plays = true;
  double x = 100, y = 100;
};

inline std::shared_ptr<const ClipSymbol> container_of(const std::string& name,
                                                      const std::vector<FixtureChild>& children, double w = 1200,
                                                      double h = 800) {
  std::vector<Placement> ps{place("", box(w, h, name + "_backdrop"), 1, 1)};
  for (const FixtureChild& c : children) {
    Placement p =
        place(c.name, clip_symbol(c.frames, {place("", box(80, 80), 1, c.frames)}, c.name), 1, 1, {.x = c.x, .y = c.y});
    p.plays = c.plays;
    ps.push_back(p);
  }
  return clip_symbol(1, std::move(ps), name);
}

inline std::shared_ptr<Clip> root_of(const std::string containers[3], const std::vector<FixtureChild> children[3]) {
  std::vector<Placement> ps;
  for (int n = 0; n < 3; ++n)
    ps.push_back(place(containers[n], container_of(containers[n], children[n]), n + 1, n + 1));
  return make_clip(clip_symbol(3, std::move(ps), "root"));
}

struct SceneHarness : AppHarness {
  SceneHarness() {
    add_box("homeButton", 100, 100);
    lengths["Songs/GORILLA_Songs.mp3"] = 120'000;
    files["Songs/gorilla.lyrics"] = "1$2$Hello$";
  }
  void sound_lengths(const SceneController& c, double ms) {
    for (const SceneDef& s : c.def().scenes)
      for (const std::string& stem : s.sounds) lengths[SoundClass_Final::sound_path(stem)] = ms;
  }
  // Runs ticks until the song position reaches `seconds`.
  void run_to_song_time(double seconds) {
    while (to_seconds(clock.now()) < seconds) run_tick();
  }
};

}  // namespace lullabo::test
