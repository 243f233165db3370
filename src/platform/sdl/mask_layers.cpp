#include "platform/sdl/mask_layers.h"

#include <algorithm>

namespace lullabo {
namespace {

// The content layer holds premultiplied colour (straight-alpha art blended
// over transparent black), so it is drawn with premultiplied blending...
const SDL_BlendMode kPremultipliedOver =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// ...after the shape has scaled all four of its channels by the shape's alpha.
const SDL_BlendMode kTimesSourceAlpha =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

SDL_Texture* make_layer(SDL_Renderer* r, int access, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, access, w, h);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

int stepped(int n) { return (n + MaskLayers::kSizeStep - 1) / MaskLayers::kSizeStep * MaskLayers::kSizeStep; }

}  // namespace

MaskLayers::MaskLayers(SDL_Renderer* renderer) : renderer_(renderer) {}

MaskLayers::~MaskLayers() {
  for (Layer& l : layers_) SDL_DestroyTexture(l.content), SDL_DestroyTexture(l.shape);
  if (upload_) SDL_DestroyTexture(upload_);
}

bool MaskLayers::fit(int depth, SDL_Point size) {
  if (int(layers_.size()) <= depth) layers_.resize(depth + 1);
  Layer& l = layers_[depth];
  if (l.content && l.width >= size.x && l.height >= size.y) return true;
  SDL_DestroyTexture(l.content), SDL_DestroyTexture(l.shape);
  const int w = stepped(std::max(l.width, size.x)), h = stepped(std::max(l.height, size.y));
  l = {make_layer(renderer_, SDL_TEXTUREACCESS_TARGET, w, h), make_layer(renderer_, SDL_TEXTUREACCESS_TARGET, w, h), w, h};
  if (!l.content || !l.shape) {
    SDL_DestroyTexture(l.content), SDL_DestroyTexture(l.shape);
    l = {};
    return false;
  }
  const bool blends = SDL_SetTextureBlendMode(l.content, kPremultipliedOver) == 0 &&
                      SDL_SetTextureBlendMode(l.shape, kTimesSourceAlpha) == 0;
  blend_ok_ = blend_decided_ ? blend_ok_ && blends : blends;
  blend_decided_ = true;
  return true;
}

void MaskLayers::clear(SDL_Point size) {
  // Only the part in use: a layer may be larger than this area.
  const SDL_Rect r{0, 0, size.x, size.y};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &r);
}

bool MaskLayers::begin_shape(int depth, SDL_Point size) {
  if (!fit(depth, size) || SDL_SetRenderTarget(renderer_, layers_[depth].shape) != 0) return false;
  clear(size);
  return true;
}

void MaskLayers::begin_content(int depth, SDL_Point size) {
  SDL_SetRenderTarget(renderer_, layers_[depth].content);
  clear(size);
}

void MaskLayers::compose(int depth, SDL_Point size, SDL_Texture* target, SDL_Point at) {
  const Layer& l = layers_[depth];
  const SDL_Rect part{0, 0, size.x, size.y};
  if (!blend_ok_) {
    compose_on_cpu(l, size, target, at);
    return;
  }
  SDL_RenderCopy(renderer_, l.shape, &part, &part);
  SDL_SetRenderTarget(renderer_, target);
  const SDL_Rect to{at.x, at.y, size.x, size.y};
  SDL_RenderCopy(renderer_, l.content, &part, &to);
}

void MaskLayers::compose_on_cpu(const Layer& l, SDL_Point size, SDL_Texture* target, SDL_Point at) {
  const SDL_Rect part{0, 0, size.x, size.y};
  const size_t n = size_t(size.x) * size.y;
  content_pixels_.resize(n), shape_pixels_.resize(n);
  SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_ARGB8888, content_pixels_.data(), size.x * 4);
  SDL_SetRenderTarget(renderer_, l.shape);
  SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_ARGB8888, shape_pixels_.data(), size.x * 4);
  // Straight alpha out: the colour is the content's own, its alpha scaled by the shape's.
  for (size_t i = 0; i < n; ++i) {
    const std::uint32_t c = content_pixels_[i], a = c >> 24;
    const std::uint32_t out_a = (a * (shape_pixels_[i] >> 24) + 127) / 255;
    if (out_a == 0) {
      content_pixels_[i] = 0;
      continue;
    }
    const auto straight = [a](std::uint32_t v) { return std::min(255u, (v * 255 + a / 2) / a); };
    content_pixels_[i] = out_a << 24 | straight((c >> 16) & 0xFF) << 16 | straight((c >> 8) & 0xFF) << 8 | straight(c & 0xFF);
  }
  if (!upload_ || upload_width_ < size.x || upload_height_ < size.y) {
    if (upload_) SDL_DestroyTexture(upload_);
    upload_width_ = std::max(upload_width_, l.width), upload_height_ = std::max(upload_height_, l.height);
    upload_ = make_layer(renderer_, SDL_TEXTUREACCESS_STREAMING, upload_width_, upload_height_);
    if (upload_) SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderTarget(renderer_, target);
  if (!upload_) return;
  SDL_UpdateTexture(upload_, &part, content_pixels_.data(), size.x * 4);
  const SDL_Rect to{at.x, at.y, size.x, size.y};
  SDL_RenderCopy(renderer_, upload_, &part, &to);
}

}  // namespace lullabo
