// The ox's song. Scene 1: a windmill farm where a bird flies in two halves,
// the second sent off by the brown ox, and a boy walks across by himself.
// Scene 2: a ploughed field where a tap on the ploughman starts a run of the
// man, the oxen and a furrow, while riders on an ox and a bird cross by
// themselves. Scene 3: a lake where a boat sails off, shrinking, and starts
// again at its first size.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class ox_act final : public SceneController {
 public:
  explicit ox_act(Platform& screen);
};

}  // namespace lullabo
