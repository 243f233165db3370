// The wolf's song. Scene 1: a walker that leaps once per pass (or when tapped)
// and is placed at its landing by the code, a guitarist with two songs in
// turn, a stick thrown and fetched by a pair. Scene 2: a tricycle and a rubber
// ring that roll and float across by themselves, a cub and its mother as a
// pair. Scene 3: a walker, a tug-of-war started from two tap areas, four trees
// sharing one sound.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class wolf_act final : public SceneController {
 public:
  explicit wolf_act(Platform& screen);
};

}  // namespace lullabo
