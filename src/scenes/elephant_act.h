// The elephant's song. Scene 1: a group of an elephant, a boy and a girl walks
// across between two markers. Scene 2: an elephant idling in a loop of its own
// and a bird with an inner wing clip. Scene 3: an elephant with two tap
// animations, picked by whether another elephant was tapped first.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class elephant_act final : public SceneController {
 public:
  explicit elephant_act(Platform& screen);
};

}  // namespace lullabo
