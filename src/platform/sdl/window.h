// The app's window: landscape, of the app's screen size (shrunk where the
// desktop is too small for it and its frame, the drawing scaled to fit) or the whole desktop. It is painted by
// the GPU through SDL's renderer where the display has a GPU in hardware
// (else SDL's software renderer), or by the CPU with pixman into the
// window's own pixels, of which only what changed is sent to the display.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/sdl/cpu_painter.h"
#include "platform/sdl/redraw_policy.h"
#include "platform/sdl/sdl_painter.h"

namespace lullabo {

class SdlWindow {
 public:
  // A window whose drawing area counts `size` pixels. nullptr with `error` set.
  static std::unique_ptr<SdlWindow> open(Size size, bool fullscreen, Renderer renderer, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  bool fullscreen() const;
  // Leaving full screen gives the window the size that fits the desktop.
  void set_fullscreen(bool on);
  // The window's icon, from a PNG file; false when that cannot be read.
  bool set_icon(const std::string& png_file);
  // Whether the CPU paints, and the name of what paints ("cpu", or SDL's renderer's).
  bool cpu() const { return cpu_ != nullptr; }
  std::string renderer_name() const;
  Painter& painter() { return cpu_ ? static_cast<Painter&>(*cpu_) : *gpu_; }
  // Why the window paints otherwise than asked, in one line; "" when it does as asked.
  const std::string& notice() const { return notice_; }

  // Readies the window for a frame; returns how many frames old what it
  // holds is (1: the frame presented last), 0 where that is not known,
  // RedrawPolicy::kFreshTarget for a new surface that keeps what is drawn on it.
  int begin_frame();
  // Shows the frame drawn; `changed` is where it differs from the last one
  // (the CPU sends only that to the display).
  void present(const std::vector<Rect>& changed);
  // The next frame shows whole (the display lost the window's pixels).
  void expose() { exposed_ = true; }
  // A mouse position in the window's pixels, in the screen's.
  Point to_screen(Point window) const;

 private:
  SdlWindow(SDL_Window* w, Size screen) : window_(w), screen_(screen) {}
  // Where the screen lies in the window's surface, scaled to fit it.
  SDL_Rect fitted(const SDL_Surface& surface) const;
  int gpu_back_buffer_age() const;

  SDL_Window* window_;
  Size screen_;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> gpu_;
  std::unique_ptr<CpuPainter> cpu_;
  // The CPU paints into the window's surface itself when that is of the
  // screen's size and format, else into `buffer_`, which is scaled onto it.
  SDL_Surface* surface_ = nullptr;
  void* surface_pixels_ = nullptr;
  std::vector<std::uint32_t> buffer_;
  // `buffer_` as a surface to scale from, made with it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> buffer_surface_{nullptr, SDL_FreeSurface};
  bool direct_ = false;
  bool exposed_ = true;
  std::string notice_;
};

// What a key press does to the window. No single key quits, so a child
// mashing the keyboard cannot leave the app: the window's close button and
// Ctrl+Q do. F11 toggles full screen and Escape leaves it.
enum class KeyAction { kNone, kToggleFullscreen, kLeaveFullscreen, kQuit };
KeyAction key_action(const SDL_KeyboardEvent& key);

// Whether SDL's video runs on a real display (not the dummy or offscreen driver).
bool has_display();

// The desktop's usable size (less its panels), or 0x0 where SDL cannot tell.
Size desktop_size();

// The size of a window for a screen of `screen` pixels on a desktop whose
// usable area is `desktop`: the screen's own size where it fits with the
// window's frame, else shrunk to fit, keeping its shape.
Size window_size(Size screen, Size desktop);

}  // namespace lullabo
