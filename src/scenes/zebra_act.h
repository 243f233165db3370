// The zebra's song. Scene 1: a zebra walks in, waits to be tapped, jumps and
// walks off. Scene 2: a race: three zebras walk to the start, the starter's
// gun sends them running off at their own speeds, and the first runner's
// head-shake and the gun exclude each other; a parachute drifts to and fro
// between turning points that depend on the screen's shape. Scene 3: two
// skaters cross in opposite directions and a car drives in two halves.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class zebra_act final : public SceneController {
 public:
  explicit zebra_act(Platform& screen);
};

}  // namespace lullabo
