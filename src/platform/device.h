// What the app may ask of the device it runs on.
#pragma once

#include <string>
#include <string_view>

namespace lullabo {

enum class OsFamily { kAndroid, kIos, kLinux, kWindows, kMacos };

std::string_view os_family_name(OsFamily os);

struct DeviceInfo {
  OsFamily os = OsFamily::kLinux;
  int resolution_width = 0;  // the screen resolution as the device reports it
  int resolution_height = 0;
  std::string cpu_architecture = "x86";  // the word the device reports: "ARM", "x86", ...
  bool immersive_supported = false;      // Android's immersive full-screen mode
  int immersive_width = 0;
  int immersive_height = 0;
};

}  // namespace lullabo
