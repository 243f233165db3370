#include "screen/stacking.h"

#include "platform/stage.h"
#include "platform/symbol.h"

namespace lullabo {

DisplayPtr add_on_top(Platform& platform, const std::string& symbol) {
  DisplayPtr o = platform.library.create_or_stand_in(symbol);
  platform.stage.root().add_child(o);
  return o;
}

void take_off(DisplayPtr& o) {
  if (o && o->parent()) o->parent()->remove_child(o.get());
  o.reset();
}

}  // namespace lullabo
