// What a frame is made of: the canvas gathers a frame's quads, then looks at
// what shows of them (occlusion, the changed cells) and draws them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/geometry.h"
#include "platform/sdl/painter.h"

namespace lullabo {

struct TileGrid;

// One textured (or plain coloured) quad of a frame, as the canvas would draw it.
struct FrameQuad {
  PaintTexture* texture = nullptr;  // nullptr: a plain colour
  std::uint64_t texture_id = 0;     // never the same for two textures; 0 for none
  int texture_width = 0, texture_height = 0;
  std::shared_ptr<const TileGrid> tiles;  // nullptr: one tile, partly drawn
  Rect local;                             // the quad in the object's own coordinates
  Matrix to_screen;
  SDL_Color color{};
  std::optional<Rect> clip;
  // The innermost shaped mask the quad is drawn in (the canvas's numbering);
  // -1 for none. A masked quad hides nothing: the mask cuts it.
  int mask_group = -1;
};

}  // namespace lullabo
