// Finds what `tap NAME` taps: the topmost visible, tappable object whose
// instance name, dotted path (its trailing instance names, as in
// "Monkey_scene_1.monkey1") or library-symbol name is NAME, and a point on it
// within the screen, where a finger can reach it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/stage.h"

namespace lullabo {

struct NamedTarget {
  DisplayObject* object;
  // Screen pixels: the centre of its bounds, or the nearest point to it on the
  // screen where it is drawn; none when no part of its bounds lies on the screen.
  std::optional<Point> point;
};

std::optional<NamedTarget> find_by_name(Stage& stage, std::string_view name);

}  // namespace lullabo
