// What an animal's table relies on and where it contradicts itself: the
// scene file's children and frame counts that every row needs, and rows that
// name a flag, handler, watcher, cue, sound or clip the table does not hold.
#pragma once

#include <string>
#include <vector>

#include "scenes/scene_table.h"

namespace lullabo {

// Every child and frame count that scene `n` (1 to 3) relies on, its rules included.
std::vector<Requirement> requirements(const SceneDef& scene);
// One line per fault, naming the animal, the scene and the row; empty when sound.
std::vector<std::string> table_faults(const AnimalDef& animal);

}  // namespace lullabo
