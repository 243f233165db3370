// The app's screens as a timeline of scenes and frames: "Main" 1 splash,
// 2 home, 3 help, 4 good night; "AnimalSongsLoad" 1 player. Every change of screen goes to a
// frame and stops there, and the frame's entry script runs once on each entry.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/clip.h"

namespace lullabo {

inline constexpr const char* kSceneMain = "Main";
inline constexpr const char* kScenePlayer = "AnimalSongsLoad";
inline constexpr int kFrameSplash = 1;
inline constexpr int kFrameHome = 2;
inline constexpr int kFrameHelp = 3;
inline constexpr int kFrameGoodNight = 4;
inline constexpr int kFramePlayer = 1;

class ScreenTimeline {
 public:
  void bind(const std::string& scene, int frame, std::function<void()> entry);
  void go_to(const std::string& scene, int frame);

  const std::string& current_scene() const { return scene_; }
  int current_frame() const { return frame_; }
  // The timeline's own place on the screen: the bottom of the stack. The
  // player puts each loaded scene inside it.
  const std::shared_ptr<Clip>& clip() const { return clip_; }

 private:
  std::map<std::pair<std::string, int>, std::function<void()>> entries_;
  std::string scene_ = kSceneMain;
  int frame_ = 1;
  std::shared_ptr<Clip> clip_ = std::make_shared<Clip>();
};

}  // namespace lullabo
