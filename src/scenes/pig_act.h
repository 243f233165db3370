// The pig's song. Scene 1: a truck and a bird cross the farm lane on every
// tick and start again at a marker, a tapped bird speeds up until it starts
// over, a yoyo's throw sets another pig laughing, and a windmill idles until
// its tap area spins it. Scene 2: two pairs of pigs that each hold two joint
// animations, and a banner that idles until tapped. Scene 3: a helicopter
// that sinks in and becomes tappable after its first idle loop, and a mother
// pig whose pram walk pauses while she kisses her baby.
#pragma once

#include "scenes/scene_controller.h"

namespace lullabo {

class pig_act final : public SceneController {
 public:
  explicit pig_act(Platform& screen);
};

}  // namespace lullabo
