/*
 * Puts library symbols on the stage root, takes them off, and passes laid-out parts to the
 * backend's optional keep_ready hook.
 */
#include "screen/stacking.h"

#include "platform/stage.h"
#include "platform/symbol.h"

namespace lullabo {

DisplayPtr add_on_top(Platform& platform, const std::string& symbol) {
  DisplayPtr o = platform.library.create_or_stand_in(symbol);
  platform.stage.root().add_child(o);
  return o;
}

void keep_ready(Platform& platform, const std::string& key, const std::vector<ScreenPart>& parts) {
  // Without a hook nothing is created or laid out.
  if (!platform.keep_ready) return;
  std::vector<DisplayPtr> shown_as;
  for (const auto& [symbol, lay_out] : parts)
    if (DisplayPtr o = platform.library.create(symbol)) {
      lay_out(*o);
      shown_as.push_back(std::move(o));
    }
  platform.keep_ready(key, shown_as);
}

void take_off(DisplayPtr& o) {
  // The pointer still holds the object here, so it outlives its removal from the parent.
  if (o && o->parent()) o->parent()->remove_child(o.get());
  o.reset();
}

}  // namespace lullabo
