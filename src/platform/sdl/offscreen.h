// A drawing target without a window: a surface of the app's screen size with
// SDL's software renderer on it, written out as PNG for screenshots.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/geometry.h"

namespace lullabo {

class Offscreen {
 public:
  static std::unique_ptr<Offscreen> create(Size size);
  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  // "" on success, else why not.
  std::string save_png(const std::string& path) const;

 private:
  Offscreen(SDL_Surface* s, SDL_Renderer* r) : surface_(s), renderer_(r) {}
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace lullabo
