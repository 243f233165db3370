// The device under SDL: the app's wish to keep awake holds the screen saver
// off only while a song plays (the host tells it when that changes), and links
// go to SDL_OpenURL, which on Linux starts xdg-open with the link as its one
// argument (no shell reads it). Its answer means nothing (it succeeds where no
// mail app exists), so it is not looked at.
#pragma once

#include "platform/host/host.h"

namespace lullabo {

class SdlDevice final : public HostDevice {
 public:
  using HostDevice::HostDevice;
  void open_url(const std::string& url) override;
  // Whether a song plays now; the screen saver follows.
  void song_playing(bool playing);

 private:
  bool holding_ = false;
};

// What the desktop shows of the app, set before SDL's video and sound start:
// its name ("Lullabo", for the sound mixer and the screen-saver inhibitor)
// and why it holds the screen saver off ("Playing a song").
void name_app_for_desktop();

// The real device: this build's operating system and processor, and the
// desktop's resolution (SDL's video must be up).
DeviceInfo sdl_device_info();

}  // namespace lullabo
