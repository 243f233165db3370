/*
 * Passes the app's wish to stay awake and its links on to SDL, and takes the desktop's size from
 * it.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

namespace lullabo {

void SdlDevice::song_playing(bool playing) {
  const bool hold = playing && keeping_awake();
  // SDL is called only when the wanted state differs from the held one, so repeated calls do
  // nothing.
  if (hold == holding_) return;
  holding_ = hold;
  hold ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlDevice::open_url(const std::string& url) {
  SDL_OpenURL(url.c_str());
  HostDevice::open_url(url);
}

void name_app_for_desktop() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Lullabo");
  SDL_SetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME, "Playing a song");
}

DeviceInfo sdl_device_info() {
  DeviceInfo d = native_device_info();
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    d.resolution_width = mode.w;
    d.resolution_height = mode.h;
  }
  return d;
}

}  // namespace lullabo
