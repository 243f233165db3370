// What the canvas paints with: textures, layers to draw into, and textured
// quads under an affine map. Two painters: SDL's renderers (a GPU in a window,
// or SDL's software renderer on a surface, which screenshots use), and pixman
// on the CPU (CpuPainter), for a window where the only GPU would be a driver's
// software rasteriser: pixman's filtered blits are several times faster than
// one, and the process leaves the driver and its compiler out of memory.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace lullabo {

// A texture or layer of one painter; only that painter looks inside.
class PaintTexture {
 public:
  virtual ~PaintTexture() = default;
};

// A part of a texture to draw, in texels.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Painter {
 public:
  // How a texture is put on the target.
  enum class Blend {
    kOver,               // straight-alpha art over what is there
    kReplace,            // its pixels as they are
    kPremultipliedOver,  // a layer of premultiplied colour over what is there
    kTimesSourceAlpha,   // what is there, scaled by the texture's alpha (a mask's shape)
  };
  struct Capabilities {
    // Draws only what shows, keeps a still background and the last frame:
    // worth it where pixels cost, left out by SDL's software renderer so that
    // screenshots draw every whole quad.
    bool culls = false;
    bool targets = false;      // layers can be drawn into
    bool mask_blends = false;  // kPremultipliedOver and kTimesSourceAlpha work
  };

  virtual ~Painter() = default;
  virtual Capabilities capabilities() const = 0;
  // The screen in logical pixels, and the pixels the screen target really has.
  virtual Size screen() const = 0;
  virtual Size output() const = 0;

  // A texture of straight-alpha ARGB32 pixels (`width` a row), filtered; nullptr on failure.
  virtual PaintTexture* texture(int width, int height, const std::uint32_t* pixels) = 0;
  // Whether the painter keeps textures premultiplied: art is then handed
  // over as cairo draws it, and its pixels become the texture's own.
  virtual bool takes_premultiplied() const { return false; }
  // A texture of these pixels, straight alpha or premultiplied; a painter may take them over.
  virtual PaintTexture* texture(int width, int height, std::vector<std::uint32_t>&& pixels, bool premultiplied);
  // A texture of a surface's pixels, as SDL_ttf renders a line.
  virtual PaintTexture* texture(SDL_Surface* surface) = 0;
  // A layer to draw into, transparent black to begin with.
  virtual PaintTexture* layer(int width, int height) = 0;
  virtual void destroy(PaintTexture* t) = 0;
  virtual void set_blend(PaintTexture* t, Blend blend) = 0;
  virtual void set_filtered(PaintTexture* t, bool linear) = 0;

  // Where drawing goes: a layer, or nullptr for the screen. False on failure.
  virtual bool set_target(PaintTexture* layer) = 0;
  virtual PaintTexture* target() const = 0;
  // Drawing is cut to this rectangle of the target; nullptr: no cut.
  virtual void set_clip(const SDL_Rect* r) = 0;
  // The whole target, whatever the clip, becomes `color`.
  virtual void clear(SDL_Color color) = 0;
  // A rectangle of the target (within the clip) becomes `color`, alpha included.
  virtual void fill(const SDL_Rect& r, SDL_Color color) = 0;
  // Draws `parts` of `texture` (`width` x `height` texels; nullptr for a
  // plain colour, one texel) with `texel_to_target` mapping texels to the
  // target's pixels, its colour multiplied by `color`.
  virtual void draw(PaintTexture* texture, int width, int height, const std::vector<TexelRect>& parts,
                    const Matrix& texel_to_target, SDL_Color color) = 0;
  // Copies `from` of a texture to `to` on the target, with the texture's blend.
  virtual void copy(PaintTexture* texture, const SDL_Rect& from, const SDL_Rect& to) = 0;
  // The target's ARGB32 pixels in `r`, as the target holds them.
  virtual void read(const SDL_Rect& r, std::uint32_t* pixels) = 0;
  // Replaces a texture's pixels in `r` by straight-alpha ARGB32 ones (`r.w` a row).
  virtual void update(PaintTexture* t, const SDL_Rect& r, const std::uint32_t* pixels) = 0;
  // Readies now what drawing `texture` by `texel_to_target` will need (the
  // CPU painter's pose of turned art); true when that made something. With
  // `make` false it only says whether it would.
  virtual bool make_pose(PaintTexture* /*texture*/, int /*width*/, int /*height*/, const Matrix& /*texel_to_target*/,
                         bool /*make*/ = true) {
    return false;
  }
};

// Turns premultiplied ARGB32 pixels (as cairo makes them) into straight alpha;
// transparent pixels take the colour of their drawn neighbours so that
// filtering leaves no dark fringe.
std::vector<std::uint32_t> straight_alpha(int width, int height, int stride, const std::uint8_t* pixels);

}  // namespace lullabo
