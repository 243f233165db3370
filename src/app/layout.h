// Layout in fractions of the screen size, as every screen of the app does it.
#pragma once

#include "app/screen_size.h"
#include "platform/display_object.h"

namespace lullabo {

// Width (or height) becomes `fraction` of the screen's; the other side follows
// so that the object keeps its aspect ratio.
void scale_to_width(DisplayObject& o, double fraction, const ScreenSize& screen);
void scale_to_height(DisplayObject& o, double fraction, const ScreenSize& screen);
// Width `fraction`; if the object then falls short of the screen's height,
// height `fraction` instead, so that it covers the screen.
void cover_fit(DisplayObject& o, double fraction, const ScreenSize& screen);

}  // namespace lullabo
