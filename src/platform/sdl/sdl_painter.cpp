/*
 * Carries out drawing calls on an SDL renderer, handing out textures as wrappers that own their
 * SDL texture. The constructor finds out what the renderer can do. A draw first drops or cuts the
 * texel rectangles that would land far outside the clip or target, then maps the rest through the
 * matrix and sends them to SDL as one batch of triangles. Blend and filter belong to each texture,
 * while clip, target and draw colour belong to the renderer and last from call to call.
 */
#include "platform/sdl/sdl_painter.h"

#include <algorithm>
#include <cmath>

namespace lullabo {
namespace {

// Deleting the wrapper destroys the SDL texture, so that has to happen while the renderer still
// exists.
struct SdlTexture final : PaintTexture {
  explicit SdlTexture(SDL_Texture* t) : texture(t) {}
  ~SdlTexture() override { SDL_DestroyTexture(texture); }
  SDL_Texture* texture;
};

// Null passes through: as a texture it means plain coloured geometry, as a target the renderer's
// own output. The cast is unchecked, so the texture must come from an SdlPainter.
SDL_Texture* sdl(PaintTexture* t) { return t ? static_cast<SdlTexture*>(t)->texture : nullptr; }

PaintTexture* wrap(SDL_Texture* t) { return t ? new SdlTexture(t) : nullptr; }

// A layer holds premultiplied colour (straight-alpha art blended over
// transparent black), so it is drawn with premultiplied blending...
const SDL_BlendMode kPremultipliedOver =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// ...after a mask's shape has scaled all four of its channels by the shape's alpha.
const SDL_BlendMode kTimesSourceAlpha =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    capabilities_.culls = !(info.flags & SDL_RENDERER_SOFTWARE);
    capabilities_.targets = info.flags & SDL_RENDERER_TARGETTEXTURE;
  }
  // Whether the renderer takes the mask's blend modes shows on a texture that tries them.
  if (SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
    // Composing a blend mode succeeds on any renderer; only setting it on a texture tells whether
    // this one takes it. Both modes are needed, so one refusal turns the capability off.
    capabilities_.mask_blends = SDL_SetTextureBlendMode(probe, kPremultipliedOver) == 0 &&
                                SDL_SetTextureBlendMode(probe, kTimesSourceAlpha) == 0;
    SDL_DestroyTexture(probe);
  }
}

Size SdlPainter::screen() const {
  int w = 0, h = 0;
  SDL_RenderGetLogicalSize(renderer_, &w, &h);
  // SDL reports 0 by 0 when no logical size was set; the output's pixels are the logical ones
  // then.
  if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

Size SdlPainter::output() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

PaintTexture* SdlPainter::texture(int width, int height, const std::uint32_t* pixels) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return wrap(t);
}

PaintTexture* SdlPainter::texture(SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return wrap(t);
}

PaintTexture* SdlPainter::layer(int width, int height) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return wrap(t);
}

void SdlPainter::destroy(PaintTexture* t) {
  // The target is reset before the wrapper goes, or target_ would point at deleted memory and
  // target() would hand it out.
  if (t == target_) set_target(nullptr);
  delete t;
}

void SdlPainter::set_blend(PaintTexture* t, Blend blend) {
  switch (blend) {
    case Blend::kOver: SDL_SetTextureBlendMode(sdl(t), SDL_BLENDMODE_BLEND); break;
    case Blend::kReplace: SDL_SetTextureBlendMode(sdl(t), SDL_BLENDMODE_NONE); break;
    case Blend::kPremultipliedOver: SDL_SetTextureBlendMode(sdl(t), kPremultipliedOver); break;
    case Blend::kTimesSourceAlpha: SDL_SetTextureBlendMode(sdl(t), kTimesSourceAlpha); break;
  }
}

void SdlPainter::set_filtered(PaintTexture* t, bool linear) {
  SDL_SetTextureScaleMode(sdl(t), linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

bool SdlPainter::set_target(PaintTexture* layer) {
  if (SDL_SetRenderTarget(renderer_, sdl(layer)) != 0) return false;
  // Recorded only once SDL has accepted it, so after a failure target() still names the layer
  // being drawn to.
  target_ = layer;
  return true;
}

void SdlPainter::set_clip(const SDL_Rect* r) { SDL_RenderSetClipRect(renderer_, r); }

// SDL clears the whole target whatever the clip is, whereas fill stays inside the clip.
void SdlPainter::clear(SDL_Color c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlPainter::fill(const SDL_Rect& r, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &r);
}

SDL_Rect SdlPainter::view() const {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &r);
    return r;
  }
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &r.w, &r.h);
  else SDL_GetRendererOutputSize(renderer_, &r.w, &r.h);
  return r;
}

std::optional<TexelRect> SdlPainter::within_view(const TexelRect& t, const Matrix& m, const SDL_Rect& view) {
  const double det = m.a * m.d - m.b * m.c;
  if (!std::isfinite(det) || det == 0) return std::nullopt;  // it covers no area
  // A part of sensible size is drawn as it stands (cutting it would move its
  // edges' rounding); only one far larger than the view is cut down to it.
  double w = 0, h = 0;
  // Measures how far the other three corners land from the first, along each axis. For a turned
  // part this can be as little as half its bounding box, which is close enough for choosing
  // whether to cut.
  for (auto [cx, cy] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
    const Point p = m.apply(Point{double(t.x + cx * t.width), double(t.y + cy * t.height)});
    const Point o = m.apply(Point{double(t.x), double(t.y)});
    w = std::max(w, std::abs(p.x - o.x)), h = std::max(h, std::abs(p.y - o.y));
  }
  // In a view 800 pixels wide, a part reaching up to 3200 pixels across passes whole. The floor of
  // 1 keeps an empty view from making the limit zero.
  if (w <= kLargePart * std::max(1, view.w) && h <= kLargePart * std::max(1, view.h)) return t;
  // Takes the view, widened by the margin, back into texels. The box around its four corners
  // covers all of the view even when the matrix turns or skews.
  const Matrix back = m.inverse();
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    const Point p = back.apply(Point{double(view.x - kViewMargin + cx * (view.w + 2 * kViewMargin)),
                                     double(view.y - kViewMargin + cy * (view.h + 2 * kViewMargin))});
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // A NaN loses every min and max comparison, so if all corners are NaN the starting infinities
  // remain and the part is dropped here.
  if (!(x0 <= x1) || !(y0 <= y1)) return std::nullopt;
  // Rounds outwards to whole texels and stays within the part: for texels 0 to 100, a view from
  // 10.3 to 20.6 keeps 10 to 21. Clamping before the conversion to int also keeps huge values from
  // overflowing.
  const double left = std::max(double(t.x), std::floor(x0)), top = std::max(double(t.y), std::floor(y0));
  const double right = std::min(double(t.x + t.width), std::ceil(x1)),
               bottom = std::min(double(t.y + t.height), std::ceil(y1));
  if (left >= right || top >= bottom) return std::nullopt;
  return TexelRect{int(left), int(top), int(right - left), int(bottom - top)};
}

void SdlPainter::draw(PaintTexture* texture, int width, int height, const std::vector<TexelRect>& whole,
                      const Matrix& m, SDL_Color color) {
  // Only what can land in view: SDL's software renderer works over the whole
  // of every triangle it is given, so a part drawn thousands of times larger
  // than the screen would take it seconds (and memory) for a few pixels.
  const SDL_Rect seen = view();
  std::vector<TexelRect> parts;
  parts.reserve(whole.size());
  for (const TexelRect& t : whole)
    if (const auto kept = within_view(t, m, seen)) parts.push_back(*kept);
  if (parts.empty()) return;
  std::vector<SDL_Vertex> v;
  std::vector<int> indices;
  for (const TexelRect& t : parts) {
    const int first = int(v.size());
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      const int tx = t.x + cx * t.width, ty = t.y + cy * t.height;
      const Point p = m.apply(Point{double(tx), double(ty)});
      // Texture coordinates are fractions of the whole texture, not of the part, so a cut part
      // still shows the same texels in the same place: texel 64 of 256 is 0.25 either way.
      v.push_back({{float(p.x), float(p.y)}, color, {float(tx) / float(width), float(ty) / float(height)}});
    }
    // Corners run round the rectangle, so the two triangles share the diagonal from 0 to 2. The
    // second part's indices are 4, 5, 6, 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
  // Geometry without a texture takes the renderer's blend mode, which fill leaves at none.
  if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, sdl(texture), v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void SdlPainter::copy(PaintTexture* texture, const SDL_Rect& from, const SDL_Rect& to) {
  SDL_RenderCopy(renderer_, sdl(texture), &from, &to);
}

void SdlPainter::read(const SDL_Rect& r, std::uint32_t* pixels) {
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, pixels, r.w * 4);
}

void SdlPainter::update(PaintTexture* t, const SDL_Rect& r, const std::uint32_t* pixels) {
  SDL_UpdateTexture(sdl(t), &r, pixels, r.w * 4);
}

SDL_Texture* texture_from_premultiplied(SDL_Renderer* renderer, int width, int height, int stride,
                                        const std::uint8_t* pixels) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  // The converted pixels are a temporary that lives until this call returns, by which time SDL has
  // copied them.
  SDL_UpdateTexture(t, nullptr, straight_alpha(width, height, stride, pixels).data(), width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

}  // namespace lullabo
