/*
 * Sets up two windowless drawing targets and saves either through SDL_image. Offscreen owns an SDL
 * surface and the renderer on it; CpuOffscreen has its painter draw into pixels_ and wraps that
 * memory in a surface only while saving.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

namespace lullabo {

std::unique_ptr<Offscreen> Offscreen::create(Size size) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<Offscreen>(new Offscreen(s, r));
}

Offscreen::~Offscreen() {
  // The renderer draws on the surface, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

std::string Offscreen::save_png(const std::string& path) const {
  // SDL may still hold queued drawing; without the flush the file could lack it.
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) return IMG_GetError();
  return {};
}

CpuOffscreen::CpuOffscreen(Size size) : size_(size), pixels_(std::size_t(size.width) * size.height, 0xFF000000u) {
  painter_.set_screen(pixels_.data(), size.width, size.height, size.width * 4);
}

std::string CpuOffscreen::save_png(const std::string& path) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), size_.width,
                                                      size_.height, 32, size_.width * 4, SDL_PIXELFORMAT_RGB888);
  if (!s) return SDL_GetError();
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  // Frees only the wrapper: SDL does not free pixel memory it was handed, so pixels_ stays valid.
  SDL_FreeSurface(s);
  return ok ? "" : IMG_GetError();
}

}  // namespace lullabo
