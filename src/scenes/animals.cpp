#include "scenes/animals.h"

#include "scenes/gorilla_act.h"

namespace lullabo {

std::unique_ptr<SceneController> make_scene_controller(std::string_view key, Platform& screen) {
  if (key == "gorilla") return std::make_unique<gorilla_act>(screen);
  return nullptr;
}

bool has_scenes(std::string_view key) { return key == "gorilla"; }

}  // namespace lullabo
