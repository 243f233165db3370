/*
 * Draws a masked object in two passes and joins them on the painter's target. begin_shape() has to
 * come first at a depth and return true, since it alone makes or grows the pair of layers;
 * begin_content() and compose() then index that pair unchecked. Both ways of joining start with
 * the content layer bound and end with the caller's target bound.
 */
#include "platform/sdl/mask_layers.h"

#include <algorithm>

namespace lullabo {
namespace {

// Rounds up to a multiple of kSizeStep: 64 stays 64, 65 becomes 128.
int stepped(int n) { return (n + MaskLayers::kSizeStep - 1) / MaskLayers::kSizeStep * MaskLayers::kSizeStep; }

}  // namespace

MaskLayers::MaskLayers(Painter& painter) : painter_(painter), blend_ok_(painter.capabilities().mask_blends) {}

MaskLayers::~MaskLayers() {
  for (Layer& l : layers_) painter_.destroy(l.content), painter_.destroy(l.shape);
  painter_.destroy(upload_);
}

bool MaskLayers::fit(int depth, SDL_Point size) {
  if (int(layers_.size()) <= depth) layers_.resize(depth + 1);
  Layer& l = layers_[depth];
  if (l.content && l.width >= size.x && l.height >= size.y) return true;
  painter_.destroy(l.content), painter_.destroy(l.shape);
  // Neither side shrinks when a pair is made again: a 128 by 64 pair asked for 64 by 100 becomes
  // 128 by 128, so areas of differing proportions do not keep replacing each other's layers.
  const int w = stepped(std::max(l.width, size.x)), h = stepped(std::max(l.height, size.y));
  l = {painter_.layer(w, h), painter_.layer(w, h), w, h};
  if (!l.content || !l.shape) {
    painter_.destroy(l.content), painter_.destroy(l.shape);
    l = {};
    return false;
  }
  if (blend_ok_) {
    painter_.set_blend(l.content, Painter::Blend::kPremultipliedOver);
    painter_.set_blend(l.shape, Painter::Blend::kTimesSourceAlpha);
  }
  return true;
}

void MaskLayers::clear(SDL_Point size) {
  // Only the part in use: a layer may be larger than this area.
  painter_.set_clip(nullptr);
  painter_.fill({0, 0, size.x, size.y}, {0, 0, 0, 0});
}

bool MaskLayers::begin_shape(int depth, SDL_Point size) {
  if (!fit(depth, size) || !painter_.set_target(layers_[depth].shape)) return false;
  clear(size);
  return true;
}

void MaskLayers::begin_content(int depth, SDL_Point size) {
  painter_.set_target(layers_[depth].content);
  clear(size);
}

void MaskLayers::compose(int depth, SDL_Point size, PaintTexture* target, SDL_Point at) {
  const Layer& l = layers_[depth];
  const SDL_Rect part{0, 0, size.x, size.y};
  if (!blend_ok_) {
    compose_on_cpu(l, size, target, at);
    return;
  }
  // The content layer is still the target, so this scales it in place; switching first would
  // multiply the caller's picture instead.
  painter_.copy(l.shape, part, part);
  painter_.set_target(target);
  painter_.copy(l.content, part, {at.x, at.y, size.x, size.y});
}

void MaskLayers::compose_on_cpu(const Layer& l, SDL_Point size, PaintTexture* target, SDL_Point at) {
  const SDL_Rect part{0, 0, size.x, size.y};
  const size_t n = size_t(size.x) * size.y;
  content_pixels_.resize(n), shape_pixels_.resize(n);
  // Reads the bound content layer, so it must come before the switch to the shape.
  painter_.read(part, content_pixels_.data());
  painter_.set_target(l.shape);
  painter_.read(part, shape_pixels_.data());
  // Straight alpha out: the colour is the content's own, its alpha scaled by the shape's.
  for (size_t i = 0; i < n; ++i) {
    const std::uint32_t c = content_pixels_[i], a = c >> 24;
    const std::uint32_t out_a = (a * (shape_pixels_[i] >> 24) + 127) / 255;
    // Content alpha 0 ends here too, since 127 / 255 is 0 in integers; that keeps the division by
    // `a` below from dividing by zero.
    if (out_a == 0) {
      content_pixels_[i] = 0;
      continue;
    }
    const auto straight = [a](std::uint32_t v) { return std::min(255u, (v * 255 + a / 2) / a); };
    content_pixels_[i] =
        out_a << 24 | straight((c >> 16) & 0xFF) << 16 | straight((c >> 8) & 0xFF) << 8 | straight(c & 0xFF);
  }
  // One texture serves all depths; it grows to the layer's size, which fit() made at least `size`.
  if (!upload_ || upload_width_ < size.x || upload_height_ < size.y) {
    painter_.destroy(upload_);
    upload_width_ = std::max(upload_width_, l.width), upload_height_ = std::max(upload_height_, l.height);
    upload_pixels_.assign(size_t(upload_width_) * upload_height_, 0);
    upload_ = painter_.texture(upload_width_, upload_height_, upload_pixels_.data());
  }
  painter_.set_target(target);
  if (!upload_) return;
  painter_.update(upload_, part, content_pixels_.data());
  painter_.copy(upload_, part, {at.x, at.y, size.x, size.y});
}

}  // namespace lullabo
