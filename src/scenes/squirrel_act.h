// The squirrel's song. Scene 1: a bird, a parachutist and a boat drift across
// and start again past the right edge; a mother's tap animation sets her
// baby dreaming; a jumper and a bucket keep each other from taps. Scene 2: a
// truck drives down the hill and stands while tapped; a squirrel holds its
// pose while its butterflies fly; a fish comes in, idles and only then takes
// taps. Scene 3: a door that stops half way on one tap and ends on the next.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class squirrel_act final : public SceneController {
 public:
  explicit squirrel_act(Platform& screen);
};

}  // namespace lullabo
