// What the ten animals' scene controllers do alike: start the song and its
// lyric line, show the three scenes of the animal's scene file one after
// another as the song reaches the advance ticks, let taps play the
// characters, fire sound cues at given frames, rest finished clips, and tear
// everything down when the song is left. An animal is its table (AnimalDef)
// plus a few rules of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/layout.h"
#include "app/screen_size.h"
#include "lyrics/animal_lyrics.h"
#include "platform/clip.h"
#include "platform/platform.h"
#include "scenes/scene_table.h"
#include "scenes/sound_class_final.h"

namespace lullabo {

class SceneController {
 public:
  static constexpr double kHomeButtonHeight = 0.1;
  static constexpr double kMargin = kCornerMargin;
  static constexpr double kWideAspect = 1.5;  // above it, an aspect layout's wide rule applies

  SceneController(Platform& screen, AnimalDef def);
  virtual ~SceneController();
  SceneController(const SceneController&) = delete;
  SceneController& operator=(const SceneController&) = delete;

  // A null clip (no scene file to show) starts the song and its line only.
  void animalLoad(std::shared_ptr<Clip> clip, const std::string& key);
  void remove_AllStuff();

  const std::string& key() const { return def_.key; }
  const AnimalDef& def() const { return def_; }
  int scene() const { return scene_; }  // 1 to 3 while a song is bound, 0 otherwise
  // Every child and frame count the tables and rules rely on, scene by scene.
  std::vector<Requirement> requirements(int scene) const;

  Platform& stage_1;
  double _width, _height;
  std::shared_ptr<Clip> _clip;
  std::string chkBtn;
  std::unique_ptr<animal_lyrics> animalLyrics;
  DisplayPtr homebtn;
  SoundClass_Final _tap_sound;
  std::vector<std::string> soundArr;

 protected:
  // Hooks for animals with state of their own.
  virtual void reset_at_load() {}

  // A child of the current scene's container by dotted path; nullptr if absent.
  DisplayObject* child(const std::string& path) const;
  Clip* clip(const std::string& path) const;
  bool shows(const std::string& path, int frame) const;
  bool shows_last(const std::string& path) const;
  void plays(const std::string& path) const;
  // `tap` is an entry of this animal's table, which outlives the handler.
  void attach_tap(const TapDef& tap);
  void detach_tap(const std::string& child, const std::string& handler);
  // A per-frame rule of the animal's own, detached by remove_AllStuff.
  void attach_rule(FrameListener& listener, std::function<void()> rule);

  void scalingWidth(DisplayObject& o, double f) { scale_to_width(o, f, size_); }
  void scalingHeight(DisplayObject& o, double f) { scale_to_height(o, f, size_); }

  void scene1() { enter_scene(1); }
  void scene2() { enter_scene(2); }
  void scene3() { enter_scene(3); }
  void chkFrameScene1() { check(1); }
  void chkFrameScene2() { check(2); }
  void chkFrameScene3() { check(3); }

 private:
  void enter_scene(int n);
  void lay_out(DisplayObject& container, const SceneLayout& layout);
  void check(int n);
  void run(const Step& step, const SceneDef& scene, int n);
  void fire(const CueDef& cue);
  void rest(const std::string& path);

  AnimalDef def_;
  ScreenSize size_;
  int scene_ = 0;
  DisplayObject* container_ = nullptr;
  FrameListener frame_check_;
  std::vector<FrameListener*> rules_;
};

}  // namespace lullabo
