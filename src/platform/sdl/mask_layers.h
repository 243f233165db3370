// The layers a shaped mask is drawn through. What the masked object draws goes
// into a content layer, the mask's art into a shape layer of the same size;
// the content is multiplied by the shape's alpha and drawn where it belongs.
// GPU renderers do that with blend modes of their own; SDL's software
// renderer, which has none, reads both layers back and does it on the CPU.
// A layer spans the masked area (the mask's bounds where the masked object
// lies), not the screen; there is a pair per nesting depth, kept from frame to
// frame and grown when an area needs more.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/painter.h"

namespace lullabo {

class MaskLayers {
 public:
  // Layers grow in steps of this many pixels, so that a growing mask does not
  // make them again every frame.
  static constexpr int kSizeStep = 64;

  explicit MaskLayers(Painter& painter);
  ~MaskLayers();
  MaskLayers(const MaskLayers&) = delete;
  MaskLayers& operator=(const MaskLayers&) = delete;

  // Makes the shape layer of `depth` the target, transparent over `size`;
  // false when the renderer cannot (then the content goes straight on). The
  // shape is drawn first, so that the content layer is still the target when
  // the two are put together: every change of target costs a GPU a flush.
  bool begin_shape(int depth, SDL_Point size);
  // Makes the content layer of `depth` the target, transparent over `size`.
  void begin_content(int depth, SDL_Point size);
  // Multiplies the content layer by the shape's alpha and draws it at `at` on
  // `target`. The content layer is still the target, as begin_content() left it.
  void compose(int depth, SDL_Point size, PaintTexture* target, SDL_Point at);
  // The content layer of `depth`, once begun.
  PaintTexture* content(int depth) const { return layers_[depth].content; }
  // Whether the renderer multiplies by the shape itself (else the CPU does).
  bool on_gpu() const { return blend_ok_; }

 private:
  struct Layer {
    PaintTexture* content = nullptr;
    PaintTexture* shape = nullptr;
    int width = 0, height = 0;
  };
  bool fit(int depth, SDL_Point size);
  void clear(SDL_Point size);
  void compose_on_cpu(const Layer& layer, SDL_Point size, PaintTexture* target, SDL_Point at);

  Painter& painter_;
  bool blend_ok_;
  std::vector<Layer> layers_;
  PaintTexture* upload_ = nullptr;  // the CPU's result, drawn as a texture
  int upload_width_ = 0, upload_height_ = 0;
  std::vector<std::uint32_t> content_pixels_, shape_pixels_, upload_pixels_;
};

}  // namespace lullabo
