// The gorilla's song: a jungle by a river. Every tappable gorilla and bird
// plays its own animation; in scene 2 the two gorillas monkey2 and monkey3 are
// one tap target and play together.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class gorilla_act final : public SceneController {
 public:
  explicit gorilla_act(Platform& screen);
};

}  // namespace lullabo
