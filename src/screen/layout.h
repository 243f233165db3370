// Layout in fractions of the screen size, as every screen of the app does it.
#pragma once

#include "platform/display_object.h"
#include "screen/screen_size.h"

namespace lullabo {

// Width (or height) becomes `fraction` of the screen's; the other side follows
// so that the object keeps its aspect ratio.
void scale_to_width(DisplayObject& o, double fraction, const ScreenSize& screen);
void scale_to_height(DisplayObject& o, double fraction, const ScreenSize& screen);
// Width `fraction`; if the object then falls short of the screen's height,
// height `fraction` instead, so that it covers the screen.
void cover_fit(DisplayObject& o, double fraction, const ScreenSize& screen);

// The gap between a corner control and the screen's edges, in pixels.
constexpr double kCornerMargin = 10;

// The smallest area in which a control takes a small finger's tap: 48 dp on
// the smallest screen the app is laid out for, a phone 360 dp tall in
// landscape, so 48/360 of the screen's height. The buttons drawn at 7 to 10 %
// of the height take taps over this area on every screen.
constexpr double kMinTouchShare = 48.0 / 360.0;
inline double min_touch_size(const ScreenSize& screen) { return kMinTouchShare * screen.height; }

}  // namespace lullabo
