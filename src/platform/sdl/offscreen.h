// Drawing targets without a window, written out as PNG: a surface of the
// app's screen size with SDL's software renderer on it; or a plain pixel
// buffer that the CPU painter draws on, as a window without a GPU does, its
// turned art smooth at the edges (screenshots).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/cpu_painter.h"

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

class CpuOffscreen {
 public:
  explicit CpuOffscreen(Size size);
  CpuOffscreen(const CpuOffscreen&) = delete;
  CpuOffscreen& operator=(const CpuOffscreen&) = delete;

  CpuPainter& painter() { return painter_; }
  Size size() const { return size_; }
  // xRGB32, a row after another.
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  std::vector<std::uint32_t>& pixels() { return pixels_; }
  // "" on success, else why not.
  std::string save_png(const std::string& path) const;

 private:
  Size size_;
  std::vector<std::uint32_t> pixels_;
  CpuPainter painter_;
};

}  // namespace lullabo
