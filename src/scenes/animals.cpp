/*
 * Turns an animal's key into a newly built scene controller. The key is looked up in a constant
 * table that pairs it with a factory function, which is then called with the screen.
 */
#include "scenes/animals.h"

#include <utility>

#include "scenes/elephant_act.h"
#include "scenes/gorilla_act.h"
#include "scenes/kangaroo_act.h"
#include "scenes/moose_act.h"
#include "scenes/ox_act.h"
#include "scenes/pig_act.h"
#include "scenes/sheep_act.h"
#include "scenes/squirrel_act.h"
#include "scenes/wolf_act.h"
#include "scenes/zebra_act.h"

namespace lullabo {
namespace {

using Factory = std::unique_ptr<SceneController> (*)(Platform&);

// Each instantiation has the same function type, whatever the animal, so one table can hold them
// all. `Animal` must derive from SceneController and be constructible from a Platform&.
template <class Animal>
std::unique_ptr<SceneController> make(Platform& screen) {
  return std::make_unique<Animal>(screen);
}

// The ten animals' controllers, in song-list order.
constexpr std::pair<std::string_view, Factory> kAnimals[] = {
    {"sheep", &make<sheep_act>},       {"elephant", &make<elephant_act>}, {"gorilla", &make<gorilla_act>},
    {"moose", &make<moose_act>},       {"kangaroo", &make<kangaroo_act>}, {"ox", &make<ox_act>},
    {"wolf", &make<wolf_act>},         {"zebra", &make<zebra_act>},       {"pig", &make<pig_act>},
    {"squirrel", &make<squirrel_act>},
};

Factory factory_of(std::string_view key) {
  // The match is exact, case included: "Sheep" finds nothing.
  for (const auto& [k, f] : kAnimals)
    if (k == key) return f;
  return nullptr;
}

}  // namespace

std::unique_ptr<SceneController> make_scene_controller(std::string_view key, Platform& screen) {
  const Factory f = factory_of(key);
  // The caller owns the controller and must check for null, which an unknown key gives.
  return f ? f(screen) : nullptr;
}

}  // namespace lullabo
