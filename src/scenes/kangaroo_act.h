// The kangaroo's song. Scene 1: two kangaroo groups (an outer clip, its tap
// clip and an inner clip, halted and resumed), birds and a tractor driving
// left without end, a kangaroo that the crocodile sets laughing, fish under
// the water. Scene 2: a third group, the board, the lotus and two fish.
// Scene 3: a kangaroo with two animations shared with a toucan, and two
// kangaroos whose ball game a watcher turns into a hit.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class kangaroo_act final : public SceneController {
 public:
  explicit kangaroo_act(Platform& screen);
};

}  // namespace lullabo
