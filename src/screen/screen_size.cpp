/*
 * Picks the width and height that suit the operating system, then turns them to landscape; on
 * Android this may also switch the device to immersive mode.
 */
#include "screen/screen_size.h"

#include <utility>

namespace lullabo {

ScreenSize compute_screen_size(Device& device) {
  const DeviceInfo& d = device.info();
  ScreenSize s;
  switch (d.os) {
    case OsFamily::kIos: s = {double(d.resolution_height), double(d.resolution_width)}; break;
    case OsFamily::kAndroid:
      if (d.immersive_supported) {
        s = {double(d.immersive_width), double(d.immersive_height)};
        device.enter_immersive();
      } else {
        s = {double(d.resolution_width), double(d.resolution_height)};
      }
      break;
    default: {
      const Point area = device.screen_area();
      s = {area.x, area.y};
    }
  }
  // Keeps width at least as large as height: an area of 600 by 1024 becomes 1024 by 600.
  if (s.height > s.width) std::swap(s.width, s.height);
  return s;
}

}  // namespace lullabo
