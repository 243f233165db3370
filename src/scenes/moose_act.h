// The moose's song. Scene 1: a moose walks in along the river and idles by
// another, two ducks drift downstream without end, a thinking moose's bubble
// is masked by its own shape. Scene 2: a golfer whose ball wakes a sleeper,
// and a walker that stops to call. Scene 3: a boat that speeds up when
// tapped, and a moose and a boy walking over the clouds.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class moose_act final : public SceneController {
 public:
  explicit moose_act(Platform& screen);
};

}  // namespace lullabo
