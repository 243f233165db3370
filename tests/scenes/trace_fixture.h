// An animal's controller on its stand-in scene file, on the virtual clock:
// taps by path, the clips of the scene on show, the sounds it started.
#pragma once

#include "lyrics/lyric_script.h"
#include "scene_fixture.h"
#include "stand_in.h"

namespace lullabo::test {

struct TraceHarness : SceneHarness {
  static constexpr double kSoundMs = 300;

  std::unique_ptr<SceneController> c;
  std::shared_ptr<Clip> root;

  template <class Animal>
  void start(const std::string& key, const std::vector<StandIn> given[3], Point screen = {1024, 768}) {
    device.area = screen;
    lengths[song_file(key)] = 120'000;
    files["Songs/" + key + ".lyrics"] = "1$2$Hello$";
    c = std::make_unique<Animal>(platform);
    sound_lengths(*c, kSoundMs);
    root = stand_in_root(c->def(), given);
    stage.root().add_child_bottom(root);
    c->animalLoad(root, key);
  }
  Container* scene() { return root->child_at(0)->as_container(); }
  Clip* clip(const std::string& path) { return dynamic_cast<Clip*>(scene()->find(path)); }
  DisplayObject* object(const std::string& path) { return scene()->find(path); }
  // Taps the middle of the clip's own box (its nested clips sit beside it).
  void tap_clip(const std::string& path) {
    const DisplayObject& o = *object(path);
    const Matrix m = o.transform_to(nullptr);
    tap(m.apply(Point{stand_in_detail::kBox / 2, stand_in_detail::kBox / 2}));
  }
  int sound_plays(const std::string& stem) { return plays_of(SoundClass_Final::sound_path(stem)); }
  void run_to_scene(int n) {
    run_until([&] { return c->scene() == n; });
  }
  // Runs ticks until the clip shows the frame (at most `limit` ticks).
  void run_to_frame(const std::string& path, int frame, int limit = 400) {
    for (int i = 0; i < limit && clip(path)->current_frame() != frame; ++i) run_tick();
  }
};

}  // namespace lullabo::test
