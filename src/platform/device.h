// What the app may ask of the device it runs on: its facts, and the few
// things it may do to it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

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

class Device {
 public:
  virtual ~Device() = default;
  virtual const DeviceInfo& info() const = 0;
  // The current size of the app's own screen area (its window on a desktop).
  virtual Point screen_area() const = 0;
  virtual void enter_immersive() = 0;
  // No dimming and no sleep for as long as the app runs, or until allow_sleep.
  virtual void keep_awake() = 0;
  // The screen may dim and the device sleep again, as the system decides.
  virtual void allow_sleep() = 0;
  // The app goes to the background (minimised on a desktop). One handler.
  virtual void on_deactivate(std::function<void()> handler) = 0;
  virtual void exit_app() = 0;
  // Hands a link (mailto:) to the system. Where nothing takes it, nothing happens:
  // there is no reliable answer, so the result is not reported.
  virtual void open_url(const std::string& url) = 0;
};

}  // namespace lullabo
