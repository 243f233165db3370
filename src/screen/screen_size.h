// The screen size rule: every object that lays out (the application object,
// each lyric line, each scene controller) fixes its width and height by it.
#pragma once

#include "platform/device.h"

namespace lullabo {

struct ScreenSize {
  double width = 0;  // never smaller than height: the app runs in landscape
  double height = 0;
  double aspect() const { return width / height; }
};

// iOS reports its resolution with the axes swapped; Android uses its immersive
// full-screen size where it has one (and enters that mode now); other systems
// use the app's screen area. A portrait result is turned to landscape.
ScreenSize compute_screen_size(Device& device);
// The same rule in the host's terms: the size its window or screenshot gets.
inline Point window_size(Device& device) {
  const ScreenSize s = compute_screen_size(device);
  return {s.width, s.height};
}

}  // namespace lullabo
