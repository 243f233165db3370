// The screen's stack: every screen puts its objects on top of what is there,
// and takes them off again when it goes.
#pragma once

#include <string>

#include "platform/platform.h"

namespace lullabo {

// A new instance of a library symbol (or its stand-in), on top of the screen's stack.
DisplayPtr add_on_top(Platform& platform, const std::string& symbol);
// Off the screen and dropped; nothing when already gone.
void take_off(DisplayPtr& o);

}  // namespace lullabo
