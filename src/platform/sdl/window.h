// The app's window: landscape, of the app's screen size (shrunk on a smaller
// desktop, the drawing scaled to fit) or the whole desktop; a GPU renderer
// where there is one, else SDL's software renderer.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/host.h"

namespace lullabo {

class SdlWindow {
 public:
  // A window whose drawing area counts `size` pixels. nullptr with `error` set.
  static std::unique_ptr<SdlWindow> open(Size size, bool fullscreen, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  bool fullscreen() const;
  void set_fullscreen(bool on);
  SDL_Renderer* renderer() const { return renderer_; }
  bool software() const { return software_; }
  // How many frames old the window's back buffer is (1: it holds the frame
  // presented last); 0 where the driver does not say.
  int back_buffer_age() const;

 private:
  SdlWindow(SDL_Window* w, SDL_Renderer* r, bool software) : window_(w), renderer_(r), software_(software) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool software_;
};

// What a key press does to the window. No single key quits, so a child
// mashing the keyboard cannot leave the app: the window's close button and
// Ctrl+Q do. F11 toggles full screen and Escape leaves it.
enum class KeyAction { kNone, kToggleFullscreen, kLeaveFullscreen, kQuit };
KeyAction key_action(const SDL_KeyboardEvent& key);

// Whether SDL's video runs on a real display (not the dummy or offscreen driver).
bool has_display();

// The desktop's size, or the default window size where SDL cannot tell.
Size desktop_size();

}  // namespace lullabo
