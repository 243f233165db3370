/*
 * Resizes display objects to a share of the screen while keeping their proportions; cover_fit
 * builds on the two scalers.
 */
#include "screen/layout.h"

namespace lullabo {

void scale_to_width(DisplayObject& o, double fraction, const ScreenSize& screen) {
  // Taken before either side changes, and needs a width other than zero.
  const double ratio = o.height() / o.width();
  o.set_width(fraction * screen.width);
  o.set_height(o.width() * ratio);
}

void scale_to_height(DisplayObject& o, double fraction, const ScreenSize& screen) {
  const double ratio = o.width() / o.height();
  o.set_height(fraction * screen.height);
  o.set_width(o.height() * ratio);
}

void cover_fit(DisplayObject& o, double fraction, const ScreenSize& screen) {
  scale_to_width(o, fraction, screen);
  // A 200 by 100 object with fraction 1 on a 400 by 300 screen first becomes 400 by 200, then 600
  // by 300.
  if (o.height() < screen.height) scale_to_height(o, fraction, screen);
}

}  // namespace lullabo
