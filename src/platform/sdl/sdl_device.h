// The device under SDL: keeping awake switches the screen saver off, and links
// go to SDL_OpenURL, which on Linux starts xdg-open with the link as its one
// argument (no shell reads it). Its answer means nothing (it succeeds where no
// mail app exists), so it is not looked at.
#pragma once

#include "platform/host.h"

namespace lullabo {

class SdlDevice final : public HostDevice {
 public:
  using HostDevice::HostDevice;
  void keep_awake() override;
  void open_url(const std::string& url) override;
};

// The real device: this build's operating system and processor, and the
// desktop's resolution (SDL's video must be up).
DeviceInfo sdl_device_info();

}  // namespace lullabo
