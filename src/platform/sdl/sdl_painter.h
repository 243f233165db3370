// The painter of SDL's renderers: a window's GPU renderer, or SDL's software
// renderer on a surface.
#pragma once

#include <optional>

#include "platform/sdl/painter.h"

namespace lullabo {

class SdlPainter final : public Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);

  Capabilities capabilities() const override { return capabilities_; }
  Size screen() const override;
  Size output() const override;
  PaintTexture* texture(int width, int height, const std::uint32_t* pixels) override;
  PaintTexture* texture(SDL_Surface* surface) override;
  PaintTexture* layer(int width, int height) override;
  void destroy(PaintTexture* t) override;
  void set_blend(PaintTexture* t, Blend blend) override;
  void set_filtered(PaintTexture* t, bool linear) override;
  bool set_target(PaintTexture* layer) override;
  // Null means the renderer's default target. This is the painter's own record, not a question to
  // SDL, so a target set on the renderer directly would go unnoticed here.
  PaintTexture* target() const override { return target_; }
  void set_clip(const SDL_Rect* r) override;
  void clear(SDL_Color color) override;
  void fill(const SDL_Rect& r, SDL_Color color) override;
  void draw(PaintTexture* texture, int width, int height, const std::vector<TexelRect>& parts,
            const Matrix& texel_to_target, SDL_Color color) override;
  void copy(PaintTexture* texture, const SDL_Rect& from, const SDL_Rect& to) override;
  void read(const SDL_Rect& r, std::uint32_t* pixels) override;
  void update(PaintTexture* t, const SDL_Rect& r, const std::uint32_t* pixels) override;

 private:
  static constexpr int kViewMargin = 2;    // pixels beyond the view a part keeps, for filtering at its edge
  static constexpr double kLargePart = 4;  // a part more than this many views across is cut to the view
  // The area drawing lands in: the clip, else the whole target.
  SDL_Rect view() const;
  // The texels of `t` that `m` takes into `view` (or near it); none if it lands wholly outside.
  static std::optional<TexelRect> within_view(const TexelRect& t, const Matrix& m, const SDL_Rect& view);

  SDL_Renderer* renderer_;
  // Filled in by the constructor and not changed afterwards.
  Capabilities capabilities_;
  PaintTexture* target_ = nullptr;
};

// Draws premultiplied ARGB32 pixels (as cairo makes them) into a texture with
// straight alpha and linear filtering; transparent pixels take the colour of
// their drawn neighbours so that filtering leaves no dark fringe.
SDL_Texture* texture_from_premultiplied(SDL_Renderer* renderer, int width, int height, int stride,
                                        const std::uint8_t* pixels);

}  // namespace lullabo
