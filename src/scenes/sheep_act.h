// The sheep's song. Scene 1: the fiddler sets the bird and five sheep going;
// the bird flies in two halves. Scene 2: a football game, two sheep walking in
// by themselves, a kick that can be repeated, a jumper. Scene 3: a sheep
// walking across without end, and a woman and a sheep acting as a pair.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class sheep_act final : public SceneController {
 public:
  explicit sheep_act(Platform& screen);
};

}  // namespace lullabo
