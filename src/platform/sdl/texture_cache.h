// The canvas's textures: each SVG art rasterised once per scale bucket, cut
// to where it draws (its ink box), and kept for as long as the art lives and
// the byte budget allows; rasterisations may also be made on other threads
// and handed in, or asked for there once a frame has spent its rasterising
// time. Each text line is rendered once per change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/art.h"
#include "platform/geometry.h"
#include "platform/sdl/painter.h"

namespace lullabo {

class DisplayObject;
class SvgArt;
class TextField;
class TtfFont;
struct TileGrid;

// An art rasterised as the canvas shows it: the straight-alpha pixels of its
// ink box at a scale bucket, ready to upload. Made on any thread.
struct ArtRaster {
  double scale = 1;  // pixels per unit of the art's own coordinates
  int width = 0, height = 0;
  Point origin;  // the top-left corner, in the art's own coordinates
  std::vector<std::uint32_t> pixels;
  bool premultiplied = false;  // as cairo drew them, for a painter that keeps them so
  std::shared_ptr<const TileGrid> tiles;
  std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
};

class TextureCache {
 public:
  // Art is rasterised at the next power of 2^(1/kBucketsPerOctave) above the
  // scale it is shown at, so a scaling animation re-rasterises only now and then.
  static constexpr int kBucketsPerOctave = 4;
  // Art whose view box would take more than kFineBucketBytes at that scale
  // (backgrounds, mostly, which seldom change scale) gets finer buckets: a
  // quarter octave would make it up to 41 % larger than it is shown.
  static constexpr int kFineBucketsPerOctave = 16;
  static constexpr std::size_t kFineBucketBytes = std::size_t(1) << 20;
  // The longest texture side; larger art is rasterised at a lower scale and stretched.
  static constexpr int kMaxTextureSide = 4096;
  // Art textures take at most this much; past it, those drawn least recently go.
  // At 1080p the busiest scene takes 46 MB and the gorilla's first two 45 and
  // 27 MB: room for one scene and the next one's made while it shows, with the
  // player's controls (5 MB).
  static constexpr std::size_t kTextureBudgetBytes = std::size_t(80) << 20;

  struct Texture {
    PaintTexture* texture = nullptr;
    double scale = 1;  // pixels per unit of the art's own coordinates
    int width = 0, height = 0;
    Point origin;                           // where the texture's top-left corner lies, in the art's own coordinates
    std::uint64_t used = 0;                 // the frame it was last drawn in
    std::shared_ptr<const TileGrid> tiles;  // art only
    std::uint64_t id = 0;                   // never the same for two textures
  };
  // A text line's texture, with the glyphs' own size within it (an outline makes it larger).
  struct TextTexture {
    const Texture* texture = nullptr;
    int glyphs_width = 0, glyphs_height = 0;
  };

  // Makes its textures with `painter`, which outlives the cache.
  explicit TextureCache(Painter& painter, std::size_t budget_bytes = kTextureBudgetBytes);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The bucket of `scale`: the next power of 2^(1/buckets_per_octave) above it.
  static double scale_bucket(double scale, int buckets_per_octave = kBucketsPerOctave);
  // The scale bucket at which art shown at `scale` is rasterised (a fine one for
  // large art), within the longest texture side.
  static double raster_scale(const Art& art, double scale);
  // Art of one colour all over its bounds (a dimming cover) whose texture
  // would take more than this is drawn as a filled rectangle instead.
  static constexpr std::size_t kPlainArtBytes = std::size_t(1) << 20;
  // That colour (0xAARRGGBB) of art shown at `scale`, or nullopt: it has a texture.
  static std::optional<std::uint32_t> plain_colour(const Art& art, double scale);
  // Rasterises art at a scale that raster_scale() gave, premultiplied or
  // straight alpha; safe on any thread.
  static ArtRaster rasterise(const SvgArt& art, double raster_scale, bool premultiplied = false);
  // Whether rasterisations for this cache are best made premultiplied.
  bool takes_premultiplied() const { return painter_.takes_premultiplied(); }

  // A new frame: what is drawn from now on is drawn in it. Lets go of what is gone.
  void begin_frame();
  // The texture to draw `art` with, shown at `scale`, marked drawn in this
  // frame: rasterised now if need be, or (past the frame's rasterising
  // budget) one of another scale while it is asked for; nullptr if none.
  const Texture* art_texture(const std::shared_ptr<const Art>& art, double scale);
  // The texture of a text field's line at `point_size`, rendered again only
  // when the field changed; no texture if it cannot be rendered.
  TextTexture text_texture(const TextField& text, const TtfFont& font, int point_size);
  // Past the budget, the art textures drawn least recently go (none drawn in this frame).
  void evict_to_budget();

  // Whether a texture of this art at this raster scale is held.
  bool has_texture(const Art& art, double raster_scale) const;
  // That texture, not marked drawn; nullptr if none is held.
  const Texture* held(const Art& art, double raster_scale) const;
  // Whether it is; if so, it counts as drawn in the last frame, so that the
  // budget lets others go first.
  bool keep(const Art& art, double raster_scale);
  // Uploads a rasterisation made elsewhere, unless the art is gone or already has it.
  void adopt(const std::weak_ptr<const Art>& art, ArtRaster raster);
  // Lets go at once of the textures whose art is gone (and of text fields gone).
  void release_unused();
  // Once a frame has spent `budget_ms` rasterising, the art it still lacks is
  // handed to `later` (once each) and drawn from a texture of another scale
  // if one is held, else left out, until its texture comes through adopt():
  // no frame waits on much art shown for the first time. Without this, a
  // frame rasterises all it lacks (as shots must).
  using Later = std::function<void(const std::shared_ptr<const Art>& art, double raster_scale)>;
  void rasterise_later_past(double budget_ms, Later later);

  struct Stats {
    int rasterisations = 0;         // SVG rasterisations so far, made here
    int adopted = 0;                // rasterisations made elsewhere and uploaded here
    int deferred = 0;               // rasterisations handed on to be made elsewhere
    int text_renders = 0;           // text lines rendered so far
    int art_textures = 0;           // textures held now
    std::size_t texture_bytes = 0;  // pixels of every texture held now, art and text
  };
  Stats stats() const;

 private:
  struct ArtEntry {
    std::weak_ptr<const Art> art;   // the textures go with their art
    std::vector<Texture> textures;  // one per raster scale
    std::vector<double> deferred;   // raster scales handed on, not come back yet
  };
  struct TextEntry {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t revision = 0;
    int point_size = 0;
    Texture texture;
    int glyphs_width = 0, glyphs_height = 0;
  };

  ArtEntry& entry(const std::shared_ptr<const Art>& art);
  Texture* upload(ArtEntry& e, ArtRaster&& raster);
  void destroy(Texture& t);
  Texture make_texture(PaintTexture* texture, double scale, int width, int height);

  Painter& painter_;
  std::size_t budget_bytes_;
  std::uint64_t frame_ = 0;
  std::unordered_map<const Art*, ArtEntry> art_;
  std::unordered_map<const TextField*, TextEntry> text_;
  Stats stats_;
  std::uint64_t next_texture_id_ = 1;
  Later later_;
  double rasterise_budget_ms_ = 0;
  double rasterised_ms_ = 0;  // this frame's rasterising so far
};

}  // namespace lullabo
