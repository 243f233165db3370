/*
 * Keeps the painter's textures of vector art and text fields, and makes them when drawing asks. An
 * art's scale is rounded to a bucket and looked up in its entry; a miss is rasterised at once or,
 * when the frame's time is spent, handed to a callback, and adopt takes in rasters made elsewhere.
 * Entries are keyed by address, with a weak pointer that tells whether the owner still lives. Each
 * use stamps the frame's number, which decides what eviction may drop, so begin_frame has to come
 * before a frame's lookups.
 */
#include "platform/sdl/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/content/svg_art.h"
#include "platform/sdl/occlusion.h"
#include "platform/sdl/ttf_font.h"
#include "platform/text_field.h"

namespace lullabo {
namespace {

// The smallest scale art is rasterised at: below it a texture would be a few pixels anyway.
constexpr double kMinRasterScale = 1.0 / 64;
constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

TextureCache::TextureCache(Painter& painter, std::size_t budget_bytes)
    : painter_(painter), budget_bytes_(budget_bytes) {}

TextureCache::~TextureCache() {
  for (auto& [art, e] : art_)
    for (Texture& t : e.textures) painter_.destroy(t.texture);
  for (auto& [field, e] : text_) painter_.destroy(e.texture.texture);
}

// Counts the bytes with the same product that destroy subtracts; the two must change together or
// the total drifts.
TextureCache::Texture TextureCache::make_texture(PaintTexture* texture, double scale, int width, int height) {
  if (texture) stats_.texture_bytes += std::size_t(width) * height * kBytesPerPixel;
  return {texture, scale, width, height, {}, frame_, nullptr, next_texture_id_++};
}

void TextureCache::destroy(Texture& t) {
  if (!t.texture) return;
  painter_.destroy(t.texture);
  stats_.texture_bytes -= std::size_t(t.width) * t.height * kBytesPerPixel;
  t = {};
}

// Rounds up, so art is shrunk rather than enlarged when drawn. With 4 buckets per octave, 1.5 has
// a log of 0.585, times 4 is 2.34, up to 3, giving about 1.68. The 1e-9 keeps a scale already on a
// bucket from slipping to the next through rounding error.
double TextureCache::scale_bucket(double scale, int buckets_per_octave) {
  scale = std::max(scale, kMinRasterScale);
  return std::exp2(std::ceil(std::log2(scale) * buckets_per_octave - 1e-9) / buckets_per_octave);
}

double TextureCache::raster_scale(const Art& art, double scale) {
  const Rect& b = art.bounds();
  // Bytes grow with the square of the scale, so large art moves to finer buckets that overshoot
  // less. The side limit comes last and wins over both: such art is rasterised smaller than asked
  // and stretched when drawn.
  double bucket = scale_bucket(scale);
  if (b.width * b.height * bucket * bucket * kBytesPerPixel > double(kFineBucketBytes))
    bucket = scale_bucket(scale, kFineBucketsPerOctave);
  const double longest = std::max(b.width, b.height);
  return longest * bucket > kMaxTextureSide ? kMaxTextureSide / longest : bucket;
}

ArtRaster TextureCache::rasterise(const SvgArt& art, double scale, bool premultiplied) {
  const RgbaImage image = art.rasterise_ink(scale);
  const Rect& b = art.bounds();
  std::vector<std::uint32_t> pixels;
  if (premultiplied) {
    pixels.resize(std::size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y)
      std::memcpy(pixels.data() + std::size_t(y) * image.width, image.pixels.data() + std::size_t(y) * image.stride,
                  std::size_t(image.width) * 4);
  } else {
    pixels = straight_alpha(image.width, image.height, image.stride, image.pixels.data());
  }
  // The ink's left and top are in raster pixels, so they are divided by the scale to reach art
  // units: bounds at 10, ink 6 pixels in at scale 2, gives 13.
  ArtRaster out{
      scale,         image.width, image.height, {b.x + image.left / scale, b.y + image.top / scale}, std::move(pixels),
      premultiplied, nullptr};
  // Reads the pixels from out, since they have been moved there.
  out.tiles = std::make_shared<const TileGrid>(TileGrid::of(out.pixels, out.width, out.height));
  return out;
}

TextureCache::Stats TextureCache::stats() const {
  Stats s = stats_;
  s.art_textures = 0;
  for (const auto& [art, e] : art_) s.art_textures += int(e.textures.size());
  return s;
}

void TextureCache::begin_frame() {
  ++frame_;
  rasterised_ms_ = 0;
  release_unused();
}

// Textures do not free themselves, so each is destroyed before its entry is erased.
void TextureCache::release_unused() {
  for (auto it = art_.begin(); it != art_.end();) {
    if (it->second.art.expired()) {
      for (Texture& t : it->second.textures) destroy(t);
      it = art_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = text_.begin(); it != text_.end();) {
    if (it->second.owner.expired()) {
      destroy(it->second.texture);
      it = text_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::evict_to_budget() {
  std::size_t art_bytes = 0;
  std::vector<std::pair<std::uint64_t, std::pair<const Art*, double>>> candidates;
  for (const auto& [art, e] : art_)
    for (const Texture& t : e.textures) {
      art_bytes += std::size_t(t.width) * t.height * kBytesPerPixel;
      // What this frame has used is no candidate, so a frame that needs more than the budget stays
      // above it.
      if (t.used < frame_) candidates.push_back({t.used, {art, t.scale}});
    }
  if (art_bytes <= budget_bytes_) return;
  std::ranges::sort(candidates);  // least recently drawn first
  // Candidates are named by art and scale rather than by pointer, because erasing one texture can
  // move its neighbours.
  for (const auto& [used, key] : candidates) {
    if (art_bytes <= budget_bytes_) break;
    ArtEntry& e = art_.at(key.first);
    auto t = std::ranges::find(e.textures, key.second, &Texture::scale);
    art_bytes -= std::size_t(t->width) * t->height * kBytesPerPixel;
    destroy(*t);
    e.textures.erase(t);
  }
}

TextureCache::ArtEntry& TextureCache::entry(const std::shared_ptr<const Art>& art) {
  ArtEntry& e = art_[art.get()];
  // Compares ownership, since a new art can be allocated at a dead one's address. A fresh entry
  // has no owner and also lands here. Resetting the entry forgets its deferred scales too.
  if (e.art.owner_before(art) || art.owner_before(e.art) || e.art.expired()) {
    // New art, or new art at the address of art that is gone.
    for (Texture& t : e.textures) destroy(t);
    e = {art, {}};
  }
  return e;
}

// Null when the painter makes no texture. The pointer holds only until the entry's textures
// change.
TextureCache::Texture* TextureCache::upload(ArtEntry& e, ArtRaster&& raster) {
  Texture t =
      make_texture(painter_.texture(raster.width, raster.height, std::move(raster.pixels), raster.premultiplied),
                   raster.scale, raster.width, raster.height);
  if (!t.texture) return nullptr;
  t.origin = raster.origin;
  t.tiles = raster.tiles;
  e.textures.push_back(t);
  return &e.textures.back();
}

std::optional<std::uint32_t> TextureCache::plain_colour(const Art& art, double scale) {
  const auto* svg = dynamic_cast<const SvgArt*>(&art);
  if (!svg) return std::nullopt;
  const double raster = raster_scale(art, scale);
  const Rect& b = art.bounds();
  // Only art whose texture would pass the byte limit is asked for its colour; 1000 by 1000 units
  // at scale 2 would take 16,000,000 bytes.
  if (b.width * b.height * raster * raster * kBytesPerPixel <= double(kPlainArtBytes)) return std::nullopt;
  return svg->plain_colour();
}

bool TextureCache::keep(const Art& art, double scale) {
  const auto it = art_.find(&art);
  if (it == art_.end() || it->second.art.expired()) return false;
  const auto t = std::ranges::find(it->second.textures, scale, &Texture::scale);
  if (t == it->second.textures.end()) return false;
  // The stamp protects the texture from eviction in this frame without drawing it.
  t->used = frame_;
  return true;
}

bool TextureCache::has_texture(const Art& art, double scale) const { return held(art, scale) != nullptr; }

const TextureCache::Texture* TextureCache::held(const Art& art, double scale) const {
  const auto it = art_.find(&art);
  if (it == art_.end() || it->second.art.expired()) return nullptr;
  // Exact comparison works for scales that come from raster_scale; a caller has to pass that
  // result, not the scale it wants to draw at.
  const auto t = std::ranges::find(it->second.textures, scale, &Texture::scale);
  return t == it->second.textures.end() ? nullptr : &*t;
}

void TextureCache::adopt(const std::weak_ptr<const Art>& weak, ArtRaster raster) {
  const std::shared_ptr<const Art> art = weak.lock();
  if (!art || has_texture(*art, raster.scale)) return;
  ArtEntry& e = entry(art);
  // Forgetting the request lets art_texture ask again if the upload fails or the texture is
  // evicted later.
  std::erase(e.deferred, raster.scale);
  if (upload(e, std::move(raster))) ++stats_.adopted;
}

void TextureCache::rasterise_later_past(double budget_ms, Later later) {
  rasterise_budget_ms_ = budget_ms;
  later_ = std::move(later);
}

const TextureCache::Texture* TextureCache::art_texture(const std::shared_ptr<const Art>& art, double scale) {
  const auto* svg = dynamic_cast<const SvgArt*>(art.get());
  if (!svg) return nullptr;
  ArtEntry& e = entry(art);
  const double raster = raster_scale(*art, scale);
  auto it = std::ranges::find(e.textures, raster, &Texture::scale);
  Texture* t = it != e.textures.end() ? &*it : nullptr;
  // The time is checked before starting, so one rasterisation can overrun: with 4 ms allowed and 3
  // spent, another still runs in full and the next is deferred. Without a callback everything is
  // rasterised here.
  if (!t && later_ && rasterised_ms_ >= rasterise_budget_ms_) {
    if (std::ranges::find(e.deferred, raster) == e.deferred.end()) {
      // Noted before the callback runs, so each missing scale is requested once until adopt clears
      // it.
      e.deferred.push_back(raster);
      ++stats_.deferred;
      later_(art, raster);
    }
    // Meanwhile the nearest scale held stands in.
    const auto nearest = std::ranges::min_element(
        e.textures, {}, [raster](const Texture& held) { return std::abs(std::log(held.scale / raster)); });
    // Nearness goes by ratio: for a wanted 2, a held 3 is nearer than a held 1. With nothing held
    // the caller gets null.
    if (nearest == e.textures.end()) return nullptr;
    t = &*nearest;
  }
  if (!t) {
    const auto start = std::chrono::steady_clock::now();
    t = upload(e, rasterise(*svg, raster, takes_premultiplied()));
    rasterised_ms_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++stats_.rasterisations;
  }
  if (t) t->used = frame_;
  return t;
}

TextureCache::TextTexture TextureCache::text_texture(const TextField& text, const TtfFont& font, int point_size) {
  const TextFormat& f = text.format();
  TextEntry& e = text_[&text];
  const auto owner = text.weak_from_this();
  // Two empty owners compare equal, so the expired test is what makes a field without a shared
  // owner render afresh.
  const bool same_owner = !e.owner.owner_before(owner) && !owner.owner_before(e.owner) && !owner.expired();
  if (!same_owner || e.revision != text.revision() || e.point_size != point_size || !e.texture.texture) {
    destroy(e.texture);
    e = TextEntry{owner, text.revision(), point_size, {}};
    // Any outline gets at least one pixel: 0.01 at 20 points is 0.2, which would round to none.
    const int outline_px = f.outline > 0 ? std::max(1, int(std::lround(f.outline * point_size))) : 0;
    if (SDL_Surface* s = font.render(text.text(), point_size, f.bold, f.color, outline_px, f.outline_color)) {
      // SDL_ttf's blended lines carry straight alpha over the text colour: no fringe to bleed.
      if (PaintTexture* t = painter_.texture(s)) {
        e.texture = make_texture(t, 1, s->w, s->h);
        const Point glyphs = font.glyphs_size(text.text(), point_size, f.bold);
        // Measured without the outline, so it can be smaller than the texture.
        e.glyphs_width = int(glyphs.x), e.glyphs_height = int(glyphs.y);
      }
      SDL_FreeSurface(s);
      ++stats_.text_renders;
    }
  }
  e.texture.used = frame_;
  if (!e.texture.texture) return {};
  return {&e.texture, e.glyphs_width, e.glyphs_height};
}

}  // namespace lullabo
