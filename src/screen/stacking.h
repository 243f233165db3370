// The screen's stack: every screen puts its objects on top of what is there,
// and takes them off again when it goes.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace lullabo {

// A new instance of a library symbol (or its stand-in), on top of the screen's stack.
DisplayPtr add_on_top(Platform& platform, const std::string& symbol);
// Off the screen and dropped; nothing when already gone.
void take_off(DisplayPtr& o);

// A part of a screen: a library symbol and how it is laid out on the screen.
using ScreenPart = std::pair<std::string, std::function<void(DisplayObject&)>>;
// Has the backend make the art of a screen's parts, laid out off the screen
// as they will be shown, before the screen shows, and keep it ready until
// `key` is asked again (no parts: let it go). See Platform::keep_ready.
void keep_ready(Platform& platform, const std::string& key, const std::vector<ScreenPart>& parts = {});

}  // namespace lullabo
