// The scene controllers by animal key.
#pragma once

#include <memory>
#include <string_view>

#include "scenes/scene_controller.h"

namespace lullabo {

// The controller of an animal whose scenes exist, or nullptr.
std::unique_ptr<SceneController> make_scene_controller(std::string_view key, Platform& screen);

}  // namespace lullabo
