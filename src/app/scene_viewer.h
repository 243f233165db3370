// A development aid: `lullabo --scene FILE [--symbol NAME]` shows a scene
// file's root clip (or one symbol of it, or of the screens' library) centred
// on the stage and scaled to fit (FILE as given, or under the asset folder).
// Every stopped clip of more than one frame in it plays once from frame 1
// when tapped; clips that play by themselves go on as they are.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/platform.h"

namespace lullabo {

struct SceneViewerArgs {
  std::string scene;
  std::string symbol;
  bool wanted() const { return !scene.empty() || !symbol.empty(); }
};

SceneViewerArgs read_scene_viewer_args(const std::vector<std::string>& args);

class SceneViewer {
 public:
  SceneViewer(Platform& p, const SceneViewerArgs& args);
  ~SceneViewer();
  SceneViewer(const SceneViewer&) = delete;
  SceneViewer& operator=(const SceneViewer&) = delete;

 private:
  void place(DisplayObject& o);
  void on_frame();
  void attach(DisplayObject& o);

  Platform& p_;
  std::shared_ptr<const SceneFile> file_;
  DisplayPtr shown_;
  FrameListener listener_;
  std::vector<std::weak_ptr<Clip>> once_;
};

}  // namespace lullabo
