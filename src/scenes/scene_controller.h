// What the ten animals' scene controllers do alike: start the song and its
// lyric line, show the three scenes of the animal's scene file one after
// another as the song reaches the advance ticks, let taps play the
// characters, fire sound cues at given frames, rest finished clips, and tear
// everything down when the song is left. An animal is its table (AnimalDef),
// its own rules written as rows in the same table; the controller runs them
// and holds the animal's state, so an animal holds none of its own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lyrics/animal_lyrics.h"
#include "platform/clip.h"
#include "platform/content/scene_files.h"
#include "platform/lifetime.h"
#include "platform/platform.h"
#include "scenes/scene_table.h"
#include "scenes/sound_class_final.h"
#include "screen/layout.h"
#include "screen/screen_size.h"

namespace lullabo {

class SceneController {
 public:
  static constexpr double kHomeButtonHeight = 0.1;
  static constexpr double kMargin = kCornerMargin;
  static constexpr double kWideAspect = 1.5;  // above it, an aspect layout's wide rule applies
  static constexpr double kWide16x10 = 1.6;   // above it, walkers also start over at the screen's edge
  // A tapped child answers, whatever its rows do: it squashes (wider and
  // lower about its origin, its feet) for kSquashTicks, and the library's
  // `tapBurst` of sparkles flies out over it, kBurstShare of its width.
  static constexpr int kSquashTicks = 6;
  static constexpr double kSquash = 0.08;
  static constexpr double kBurstShare = 0.6;
  static constexpr double kBurstSize = 200;  // the burst's box, in its own units

  SceneController(Platform& screen, AnimalDef def);
  virtual ~SceneController();
  SceneController(const SceneController&) = delete;
  SceneController& operator=(const SceneController&) = delete;

  // A null clip (no scene file to show) starts the song and its line only.
  // The song is loaded from `songs_folder` (the app's choice of voice).
  void animalLoad(std::shared_ptr<Clip> clip, const std::string& key, const std::string& songs_folder = "");
  void remove_AllStuff();

  const std::string& key() const { return def_.key; }
  const AnimalDef& def() const { return def_; }
  int scene() const { return scene_; }  // 1 to 3 while a song is bound, 0 otherwise
  // Every child and frame count the tables and rules rely on, scene by scene.
  std::vector<Requirement> requirements(int scene) const;
  // A value of the animal's state (0 for a name it does not hold).
  double state(const std::string& name) const;
  // Lays out an instance of the scene file's root at scene `frame` as the
  // scene's entry does, for preparing its art while the file loads; it holds
  // what it needs by value, so it may run on any thread and outlive the controller.
  SceneStaging staging() const;

  Platform& stage_1;
  double _width, _height;
  std::shared_ptr<Clip> _clip;
  std::string chkBtn;
  std::unique_ptr<animal_lyrics> animalLyrics;
  DisplayPtr homebtn;
  SoundClass_Final _tap_sound;
  std::vector<std::string> soundArr;

 protected:
  // A child of the current scene's container by dotted path; nullptr if absent.
  DisplayObject* child(const std::string& path) const;
  Clip* clip(const std::string& path) const;
  // The animal's state, for its own C++ rules.
  double& state_value(const std::string& name) { return state_[name]; }

  void scalingWidth(DisplayObject& o, double f) { scale_to_width(o, f, size_); }
  void scalingHeight(DisplayObject& o, double f) { scale_to_height(o, f, size_); }

  void scene1() { enter_scene(1); }
  void scene2() { enter_scene(2); }
  void scene3() { enter_scene(3); }
  void chkFrameScene1() { check(1); }
  void chkFrameScene2() { check(2); }
  void chkFrameScene3() { check(3); }

 private:
  // Where a row runs: the container of the scene it belongs to, and its number.
  struct Here {
    Container* scene;
    int n;
    const SceneDef& def;
  };
  struct Armed {
    std::string name;
    FrameListener listener;
  };

  void enter_scene(int n);
  static void lay_out(DisplayObject& container, const SceneLayout& layout, const ScreenSize& screen);
  static void cover_screen(DisplayObject& container, const ScreenSize& screen);
  void check(int n);
  void run(const Step& step, const Here& here);
  void run(const std::vector<Step>& steps, const Here& here);
  bool holds(const Cond& c, const Here& here) const;
  double eval(const Expr& e, const Here& here) const;
  void act(const Act& a, const Here& here);
  void fire(const CueDef& cue, const Here& here);
  void rest(const std::string& path, const Here& here);
  void attach_tap(const TapDef& tap, const Here& here);
  void arm(const std::string& watcher, const Here& here);
  void disarm_all();
  void answer_tap(DisplayObject& target, Container& scene);
  void step_answers();
  void end_answers();
  bool narrow_screen() const { return narrow(size_); }
  static bool narrow(const ScreenSize& screen) { return screen.aspect() <= kWideAspect; }

  AnimalDef def_;
  ScreenSize size_;
  int scene_ = 0;
  DisplayObject* container_ = nullptr;
  FrameListener frame_check_;
  std::map<std::string, double, std::less<>> state_;
  std::vector<Armed> watchers_;
  // A squash and a burst under way; `set_*` is the scale the squash gave, so a
  // row that sizes the child meanwhile keeps its size.
  struct Answer {
    std::weak_ptr<DisplayObject> target, burst;
    double scale_x = 1, scale_y = 1, set_x = 1, set_y = 1;
    int ticks = 0, burst_ticks = 0;
    bool squashes = false;
  };
  std::vector<Answer> answers_;
  FrameListener answer_tick_;
  Lifetime lifetime_;  // tap handlers left on old scenes do nothing once the controller is gone
};

}  // namespace lullabo
