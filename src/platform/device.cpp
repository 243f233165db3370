/*
 * Gives each OS family a fixed lower-case word; a value outside the enum falls back to "linux".
 */
#include "platform/device.h"

namespace lullabo {

std::string_view os_family_name(OsFamily os) {
  switch (os) {
    case OsFamily::kAndroid: return "android";
    case OsFamily::kIos: return "ios";
    case OsFamily::kLinux: return "linux";
    case OsFamily::kWindows: return "windows";
    case OsFamily::kMacos: return "macos";
  }
  return "linux";
}

}  // namespace lullabo
