/*
 * Pairs an ARGB surface with a software renderer that draws into it, so a frame can be saved
 * without a window.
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
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

std::string Offscreen::save_png(const std::string& path) const {
  // SDL may still hold queued draw calls; without the flush they could be missing from the PNG.
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) return IMG_GetError();
  return {};
}

}  // namespace lullabo
