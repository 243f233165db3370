#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/content/svg_art.h"
#include "platform/graphic.h"
#include "platform/sdl/ttf_font.h"
#include "platform/solid_art.h"
#include "platform/text_field.h"

namespace lullabo {
namespace {

// The smallest scale art is rasterised at: below it a texture would be a few pixels anyway.
constexpr double kMinRasterScale = 1.0 / 64;

double axis_scale(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

SDL_Color rgba(std::uint32_t rgb, double alpha) {
  return {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

// The area of the convex polygon `p` inside `r` (Sutherland-Hodgman against
// each edge of the rectangle, then the shoelace formula).
double area_inside(std::vector<Point> p, const Rect& r) {
  const auto clip = [&p](auto inside, auto cross) {
    std::vector<Point> out;
    for (size_t i = 0; i < p.size(); ++i) {
      const Point a = p[i], b = p[(i + 1) % p.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    p = std::move(out);
  };
  const auto at_x = [](double x) {
    return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto at_y = [](double y) {
    return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip([&](Point q) { return q.x >= r.x; }, at_x(r.x));
  clip([&](Point q) { return q.x <= r.right(); }, at_x(r.right()));
  clip([&](Point q) { return q.y >= r.y; }, at_y(r.y));
  clip([&](Point q) { return q.y <= r.bottom(); }, at_y(r.bottom()));
  double twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Point a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

constexpr std::size_t kBytesPerPixel = 4;

}  // namespace


SDL_Texture* texture_from_premultiplied(SDL_Renderer* renderer, int width, int height, int stride,
                                        const std::uint8_t* pixels) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, straight_alpha(width, height, stride, pixels).data(), width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::size_t budget_bytes)
    : SdlCanvas(std::make_unique<SdlPainter>(renderer), budget_bytes, nullptr) {}

SdlCanvas::SdlCanvas(Painter& painter, std::size_t budget_bytes)
    : SdlCanvas(std::unique_ptr<SdlPainter>(), budget_bytes, &painter) {}

SdlCanvas::SdlCanvas(std::unique_ptr<SdlPainter> own, std::size_t budget_bytes, Painter* painter)
    : own_painter_(std::move(own)),
      painter_(painter ? *painter : *own_painter_),
      budget_bytes_(budget_bytes),
      mask_layers_(painter_),
      culls_(painter_.capabilities().culls),
      background_(painter_) {}

SdlCanvas::~SdlCanvas() {
  painter_.set_target(nullptr);
  painter_.destroy(kept_);
  for (auto& [art, e] : art_)
    for (Texture& t : e.textures) painter_.destroy(t.texture);
  for (auto& [field, e] : text_) painter_.destroy(e.texture.texture);
}

SdlCanvas::Texture SdlCanvas::make_texture(PaintTexture* texture, double scale, int width, int height) {
  if (texture) stats_.texture_bytes += std::size_t(width) * height * kBytesPerPixel;
  return {texture, scale, width, height, {}, frame_, nullptr, next_texture_id_++};
}

void SdlCanvas::destroy(Texture& t) {
  if (!t.texture) return;
  painter_.destroy(t.texture);
  stats_.texture_bytes -= std::size_t(t.width) * t.height * kBytesPerPixel;
  t = {};
}

double SdlCanvas::scale_bucket(double scale, int buckets_per_octave) {
  scale = std::max(scale, kMinRasterScale);
  return std::exp2(std::ceil(std::log2(scale) * buckets_per_octave - 1e-9) / buckets_per_octave);
}

double SdlCanvas::raster_scale(const Art& art, double scale) {
  const Rect& b = art.bounds();
  double bucket = scale_bucket(scale);
  if (b.width * b.height * bucket * bucket * kBytesPerPixel > double(kFineBucketBytes))
    bucket = scale_bucket(scale, kFineBucketsPerOctave);
  const double longest = std::max(b.width, b.height);
  return longest * bucket > kMaxTextureSide ? kMaxTextureSide / longest : bucket;
}

std::optional<std::uint32_t> SdlCanvas::plain_colour(const Art& art, double scale) {
  const auto* svg = dynamic_cast<const SvgArt*>(&art);
  if (!svg) return std::nullopt;
  const double raster = raster_scale(art, scale);
  const Rect& b = art.bounds();
  if (b.width * b.height * raster * raster * kBytesPerPixel <= double(kPlainArtBytes)) return std::nullopt;
  return svg->plain_colour();
}

ArtRaster SdlCanvas::rasterise(const SvgArt& art, double scale, bool premultiplied) {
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
  ArtRaster out{scale, image.width, image.height, {b.x + image.left / scale, b.y + image.top / scale},
                std::move(pixels), premultiplied, nullptr};
  out.tiles = std::make_shared<const TileGrid>(TileGrid::of(out.pixels, out.width, out.height));
  return out;
}

SdlCanvas::Stats SdlCanvas::stats() const {
  Stats s = stats_;
  s.art_textures = 0;
  for (const auto& [art, e] : art_) s.art_textures += int(e.textures.size());
  return s;
}

Size SdlCanvas::screen() const { return painter_.screen(); }

void SdlCanvas::draw(const DisplayObject& root, int back_buffer_age) {
  ++frame_;
  const Size size = screen();
  viewport_ = Rect::from(0, 0, size.width, size.height);
  stats_.quads = 0;
  stats_.shaped_masks = 0;
  covered_ = 0;
  rasterised_ms_ = 0;
  release_unused();
  const Kept kept_in = culls_ ? target_kept_frame(back_buffer_age) : Kept::kNowhere;
  if (kept_in != kept_in_) dirty_.invalidate();
  kept_in_ = kept_in;
  frame_target_ = painter_.target();
  origin_ = {0, 0};
  painter_.set_clip(nullptr);
  draw_tree(root, *this);
  // Shaped masks draw through layers of their own, which a changed rectangle
  // would not clip: such a frame is drawn whole.
  const bool kept = kept_in != Kept::kNowhere && groups_.empty();
  if (!kept) {
    dirty_.invalidate();
    painter_.clear(rgba(kBackground, 1));
    stats_.redrawn = 1;
  }
  draw_gathered(kept);
  painter_.set_clip(nullptr);
  if (kept_in == Kept::kTexture) present_kept_frame();
  evict_to_budget();
  stats_.screens = viewport_.width > 0 && viewport_.height > 0 ? covered_ / (viewport_.width * viewport_.height) : 0;
}

SdlCanvas::Kept SdlCanvas::target_kept_frame(int back_buffer_age) {
  const Size out = painter_.output();
  const int out_w = out.width, out_h = out.height;
  const int w = int(std::ceil(viewport_.width)), h = int(std::ceil(viewport_.height));
  // Kept only where the frame is drawn pixel for pixel: a scaled window draws at its own size.
  const Size last = last_size_;
  last_size_ = {w, h};
  if (out_w != w || out_h != h) return Kept::kNowhere;
  // The target holds the last frame from the second frame of this size on.
  if (back_buffer_age == 1) {
    // The target keeps the frame itself: a kept texture made for an earlier frame can go.
    painter_.destroy(kept_);
    kept_ = nullptr;
    return last.width == w && last.height == h ? Kept::kTarget : Kept::kNowhere;
  }
  if (!painter_.capabilities().targets) return Kept::kNowhere;
  if (!kept_ || kept_width_ != w || kept_height_ != h) {
    painter_.destroy(kept_);
    kept_ = painter_.layer(w, h);
    if (!kept_) return Kept::kNowhere;
    kept_width_ = w, kept_height_ = h;
    painter_.set_blend(kept_, Painter::Blend::kReplace);
    painter_.set_filtered(kept_, false);
    dirty_.invalidate();
  }
  return painter_.set_target(kept_) ? Kept::kTexture : Kept::kNowhere;
}

void SdlCanvas::present_kept_frame() {
  painter_.set_target(nullptr);
  painter_.set_clip(nullptr);
  const SDL_Rect all{0, 0, kept_width_, kept_height_};
  painter_.copy(kept_, all, all);
  ++stats_.quads;
  covered_ += viewport_.width * viewport_.height;
}

void SdlCanvas::release_unused() {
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

void SdlCanvas::evict_to_budget() {
  std::size_t art_bytes = 0;
  std::vector<std::pair<std::uint64_t, std::pair<const Art*, double>>> candidates;
  for (const auto& [art, e] : art_)
    for (const Texture& t : e.textures) {
      art_bytes += std::size_t(t.width) * t.height * kBytesPerPixel;
      if (t.used < frame_) candidates.push_back({t.used, {art, t.scale}});
    }
  if (art_bytes <= budget_bytes_) return;
  std::ranges::sort(candidates);  // least recently drawn first
  for (const auto& [used, key] : candidates) {
    if (art_bytes <= budget_bytes_) break;
    ArtEntry& e = art_.at(key.first);
    auto t = std::ranges::find(e.textures, key.second, &Texture::scale);
    art_bytes -= std::size_t(t->width) * t->height * kBytesPerPixel;
    destroy(*t);
    e.textures.erase(t);
  }
}

SdlCanvas::ArtEntry& SdlCanvas::entry(const std::shared_ptr<const Art>& art) {
  ArtEntry& e = art_[art.get()];
  if (e.art.owner_before(art) || art.owner_before(e.art) || e.art.expired()) {
    // New art, or new art at the address of art that is gone.
    for (Texture& t : e.textures) destroy(t);
    e = {art, {}};
  }
  return e;
}

SdlCanvas::Texture* SdlCanvas::upload(ArtEntry& e, ArtRaster&& raster) {
  Texture t = make_texture(painter_.texture(raster.width, raster.height, std::move(raster.pixels), raster.premultiplied),
                           raster.scale, raster.width, raster.height);
  if (!t.texture) return nullptr;
  t.origin = raster.origin;
  t.tiles = raster.tiles;
  e.textures.push_back(t);
  return &e.textures.back();
}

bool SdlCanvas::has_texture(const Art& art, double scale) const {
  const auto it = art_.find(&art);
  return it != art_.end() && !it->second.art.expired() &&
         std::ranges::find(it->second.textures, scale, &Texture::scale) != it->second.textures.end();
}

bool SdlCanvas::keep(const Art& art, double scale) {
  const auto it = art_.find(&art);
  if (it == art_.end() || it->second.art.expired()) return false;
  const auto t = std::ranges::find(it->second.textures, scale, &Texture::scale);
  if (t == it->second.textures.end()) return false;
  t->used = frame_;
  return true;
}

void SdlCanvas::adopt(const std::weak_ptr<const Art>& weak, ArtRaster raster) {
  const std::shared_ptr<const Art> art = weak.lock();
  if (!art || has_texture(*art, raster.scale)) return;
  ArtEntry& e = entry(art);
  std::erase(e.deferred, raster.scale);
  if (upload(e, std::move(raster))) ++stats_.adopted;
}

void SdlCanvas::rasterise_later_past(double budget_ms, Later later) {
  rasterise_budget_ms_ = budget_ms;
  later_ = std::move(later);
}

const SdlCanvas::Texture* SdlCanvas::art_texture(const std::shared_ptr<const Art>& art, double scale) {
  const auto* svg = dynamic_cast<const SvgArt*>(art.get());
  if (!svg) return nullptr;
  ArtEntry& e = entry(art);
  const double raster = raster_scale(*art, scale);
  auto it = std::ranges::find(e.textures, raster, &Texture::scale);
  Texture* t = it != e.textures.end() ? &*it : nullptr;
  if (!t && later_ && rasterised_ms_ >= rasterise_budget_ms_) {
    if (std::ranges::find(e.deferred, raster) == e.deferred.end()) {
      e.deferred.push_back(raster);
      ++stats_.deferred;
      later_(art, raster);
    }
    // Meanwhile the nearest scale held stands in.
    const auto nearest = std::ranges::min_element(
        e.textures, {}, [raster](const Texture& held) { return std::abs(std::log(held.scale / raster)); });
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

FrameQuad SdlCanvas::make_quad(const Texture* texture, const Rect& local, const Matrix& m, SDL_Color color) const {
  return {texture ? texture->texture : nullptr,
              texture ? texture->id : 0,
              texture ? texture->width : 1,
              texture ? texture->height : 1,
              texture ? texture->tiles : nullptr,
              local,
              m,
              color,
              clip_,
              group_};
}

void SdlCanvas::draw_parts(const FrameQuad& q, const std::vector<TexelRect>& parts, const Rect& visible) {
  if (parts.empty()) return;
  const double sx = q.local.width / q.texture_width, sy = q.local.height / q.texture_height;
  const Matrix texel_to_screen = q.to_screen * Matrix{sx, 0, 0, sy, q.local.x, q.local.y};
  for (const TexelRect& t : parts) {
    std::vector<Point> on_screen;
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
      on_screen.push_back(texel_to_screen.apply(Point{double(t.x + cx * t.width), double(t.y + cy * t.height)}));
    covered_ += area_inside(std::move(on_screen), visible);
  }
  const Matrix to_target = Matrix{1, 0, 0, 1, double(-origin_.x), double(-origin_.y)} * texel_to_screen;
  painter_.draw(q.texture, q.texture_width, q.texture_height, parts, to_target, q.color);
  ++stats_.quads;
}

void SdlCanvas::draw_gathered(bool kept) {
  std::vector<std::vector<TexelRect>> parts;
  bool opaque_under = false;  // the still background covers the screen
  if (culls_) {
    opaque_under = background_.take(frame_quads_, viewport_, rgba(kBackground, 1), [this](const FrameQuad& q) {
      const Stats frame_stats = stats_;  // drawing into the layer is not part of the frame's count
      const double covered = covered_;
      apply_clip(q.clip);
      draw_parts(q, {{0, 0, q.texture_width, q.texture_height}}, q.clip ? q.clip->intersect(viewport_) : viewport_);
      apply_clip(std::nullopt);
      stats_ = frame_stats, covered_ = covered;
    });
  }
  // What moved less than a pixel stays where the kept frame shows it (after
  // the still background is taken, which must see every motion as it is).
  if (kept && culls_) hold_.apply(frame_quads_);
  else hold_.reset();
  const std::vector<Rect> changed = kept ? dirty_.update(frame_quads_, viewport_) : std::vector<Rect>{viewport_};
  changed_ = changed;
  if (culls_) {
    // What is drawn again is all that needs looking at.
    parts = visible_parts(frame_quads_, viewport_, kept ? changed : std::vector<Rect>{});
  } else {
    for (const FrameQuad& q : frame_quads_) parts.push_back({{0, 0, q.texture_width, q.texture_height}});
  }
  std::vector<OpenGroup> open;
  std::optional<std::optional<Rect>> in_force;  // unknown until set
  double redrawn = 0;
  for (const Rect& region : changed) {
    if (kept) {
      // The kept frame is drawn again only here, cleared first unless the still background covers it.
      apply_clip(region);
      in_force = region;
      if (!opaque_under)
        painter_.fill({int(region.x), int(region.y), int(region.width), int(region.height)}, rgba(kBackground, 1));
      redrawn += region.width * region.height;
    }
    for (size_t i = 0; i < frame_quads_.size(); ++i) {
      if (parts[i].empty()) continue;
      const FrameQuad& q = frame_quads_[i];
      std::optional<Rect> clip = q.clip;
      if (kept) {
        clip = q.clip ? q.clip->intersect(region) : region;
        if (clip->empty || q.to_screen.apply(q.local).intersect(*clip).empty) continue;
      }
      if (enter_group(q.mask_group, open)) in_force.reset();
      if (!in_force || *in_force != clip) {
        apply_clip(clip);
        in_force = clip;
      }
      draw_parts(q, parts[i], clip ? clip->intersect(viewport_) : viewport_);
    }
  }
  enter_group(-1, open);
  if (kept) stats_.redrawn = viewport_.width > 0 && viewport_.height > 0 ? redrawn / (viewport_.width * viewport_.height) : 0;
  frame_quads_.clear();
  groups_.clear();
  group_ = -1;
}

bool SdlCanvas::enter_group(int group, std::vector<OpenGroup>& open) {
  std::vector<int> chain;  // outermost first
  for (int g = group; g >= 0; g = groups_[g].parent) chain.insert(chain.begin(), g);
  size_t kept = 0;
  while (kept < open.size() && kept < chain.size() && open[kept].group == chain[kept]) ++kept;
  const bool changes = kept < open.size() || kept < chain.size();
  while (open.size() > kept) {
    close_group(open);
    open.pop_back();
  }
  for (size_t d = kept; d < chain.size(); ++d) {
    const MaskGroup& m = groups_[chain[d]];
    const SDL_Point size{m.area.w, m.area.h};
    const bool layered = size.x > 0 && size.y > 0 && mask_layers_.begin_shape(int(d), size);
    if (layered) {
      origin_ = {m.area.x, m.area.y};
      for (const FrameQuad& q : m.shape) draw_parts(q, {{0, 0, q.texture_width, q.texture_height}}, viewport_);
      mask_layers_.begin_content(int(d), size);
    }
    open.push_back({chain[d], layered});
  }
  return changes;
}

void SdlCanvas::close_group(const std::vector<OpenGroup>& open) {
  const OpenGroup& g = open.back();
  if (!g.layered) return;
  const MaskGroup& m = groups_[g.group];
  const int depth = int(open.size()) - 1;
  // The layer under: the next layered group out, or the frame's target.
  auto outer = std::find_if(open.rbegin() + 1, open.rend(), [](const OpenGroup& o) { return o.layered; });
  const SDL_Point outer_origin = outer == open.rend() ? SDL_Point{0, 0}
                                                      : SDL_Point{groups_[outer->group].area.x, groups_[outer->group].area.y};
  PaintTexture* outer_target =
      outer == open.rend() ? frame_target_ : mask_layers_.content(int(std::distance(outer, open.rend())) - 1);
  mask_layers_.compose(depth, {m.area.w, m.area.h}, outer_target, {m.area.x - outer_origin.x, m.area.y - outer_origin.y});
  origin_ = outer_origin;
  covered_ += double(m.area.w) * m.area.h;
  ++stats_.quads;
  ++stats_.shaped_masks;
}

std::optional<FrameQuad> SdlCanvas::art_quad(const std::shared_ptr<const Art>& art, const Matrix& to_screen,
                                             double alpha) {
  if (const auto* solid = dynamic_cast<const SolidArt*>(art.get()))
    return make_quad(nullptr, art->bounds(), to_screen, rgba(solid->color(), alpha));
  if (const auto plain = plain_colour(*art, axis_scale(to_screen)))
    return make_quad(nullptr, art->bounds(), to_screen, rgba(*plain & 0xFFFFFF, alpha * double(*plain >> 24) / 255));
  const Texture* t = art_texture(art, axis_scale(to_screen));
  if (!t) return std::nullopt;
  return make_quad(t, Rect::from(t->origin.x, t->origin.y, t->width / t->scale, t->height / t->scale), to_screen,
                   rgba(0xFFFFFF, alpha));
}

void SdlCanvas::draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) {
  if (auto q = art_quad(art, to_screen, alpha)) frame_quads_.push_back(std::move(*q));
}

void SdlCanvas::begin_mask(const std::vector<MaskPiece>& pieces, const Rect& area) {
  const Rect on_screen = area.intersect(viewport_);
  MaskGroup g{group_, {}, {}};
  if (!on_screen.empty) {
    const int x0 = int(std::floor(on_screen.x)), y0 = int(std::floor(on_screen.y));
    g.area = {x0, y0, int(std::ceil(on_screen.right())) - x0, int(std::ceil(on_screen.bottom())) - y0};
  }
  for (const MaskPiece& p : pieces)
    if (auto q = art_quad(p.art, p.to_screen, 1)) {
      q->clip.reset();
      g.shape.push_back(std::move(*q));
    }
  groups_.push_back(std::move(g));
  group_ = int(groups_.size()) - 1;
}

void SdlCanvas::end_mask() {
  if (group_ >= 0) group_ = groups_[group_].parent;
}

void SdlCanvas::draw_text(const TextField& text, const Matrix& to_screen, double alpha) {
  const TextFormat& f = text.format();
  const auto* font = dynamic_cast<const TtfFont*>(f.font.get());
  if (!font || text.text().empty()) return;
  const int point_size = std::max(1, int(std::lround(f.size * std::hypot(to_screen.c, to_screen.d))));
  TextEntry& e = text_[&text];
  const auto owner = text.weak_from_this();
  const bool same_owner = !e.owner.owner_before(owner) && !owner.owner_before(e.owner) && !owner.expired();
  if (!same_owner || e.revision != text.revision() || e.point_size != point_size || !e.texture.texture) {
    destroy(e.texture);
    e = TextEntry{owner, text.revision(), point_size, {}};
    const int outline_px = f.outline > 0 ? std::max(1, int(std::lround(f.outline * point_size))) : 0;
    if (SDL_Surface* s = font->render(text.text(), point_size, f.bold, f.color, outline_px, f.outline_color)) {
      // SDL_ttf's blended lines carry straight alpha over the text colour: no fringe to bleed.
      if (PaintTexture* t = painter_.texture(s)) {
        e.texture = make_texture(t, 1, s->w, s->h);
        const Point glyphs = font->glyphs_size(text.text(), point_size, f.bold);
        e.glyphs_width = int(glyphs.x), e.glyphs_height = int(glyphs.y);
      }
      SDL_FreeSurface(s);
      ++stats_.text_renders;
    }
  }
  e.texture.used = frame_;
  if (!e.texture.texture) return;
  const Point box = font->measure(text.text(), f.size, f.bold);
  // The texture is the line's box plus the outline all round, in pixels of
  // the size it was drawn at.
  const double rim_x = box.x * (e.texture.width - e.glyphs_width) / 2 / std::max(1, e.glyphs_width);
  const double rim_y = box.y * (e.texture.height - e.glyphs_height) / 2 / std::max(1, e.glyphs_height);
  frame_quads_.push_back(make_quad(&e.texture, Rect::from(-rim_x, -rim_y, box.x + 2 * rim_x, box.y + 2 * rim_y),
                                   to_screen, rgba(0xFFFFFF, alpha)));
}

void SdlCanvas::set_clip(const std::optional<Rect>& r) { clip_ = r; }

void SdlCanvas::apply_clip(const std::optional<Rect>& r) {
  if (!r) {
    painter_.set_clip(nullptr);
    return;
  }
  const int x0 = int(std::floor(r->x)), y0 = int(std::floor(r->y));
  const SDL_Rect rect{x0 - origin_.x, y0 - origin_.y, int(std::ceil(r->right())) - x0, int(std::ceil(r->bottom())) - y0};
  painter_.set_clip(&rect);
}

}  // namespace lullabo
