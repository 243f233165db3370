// The canvas of both backends: draws the display tree with a painter (an SDL
// renderer: a window's GPU renderer or the software renderer of an offscreen
// surface; or pixman on the CPU, in a window without a GPU). Each SVG art is rasterised once per scale bucket, cut to where it
// draws (its ink box), and kept as a texture for as long as the art lives and
// the byte budget allows; rasterisations may also be made on other threads
// and handed in. Each text field is rendered once per change. Objects are
// drawn as textured quads with their full affine transform and opacity, filtered.
// A frame's quads are gathered, then drawn; what a shaped mask masks goes
// through a pair of layers the size of the masked area (MaskLayers).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/sdl/background_layer.h"
#include "platform/sdl/dirty_region.h"
#include "platform/sdl/mask_layers.h"
#include "platform/sdl/occlusion.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_painter.h"

namespace lullabo {

class SvgArt;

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

class SdlCanvas final : public Canvas {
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
  static constexpr std::uint32_t kBackground = 0xFFFFFF;

  explicit SdlCanvas(SDL_Renderer* renderer, std::size_t budget_bytes = kTextureBudgetBytes);
  // Paints with `painter`, which outlives the canvas.
  explicit SdlCanvas(Painter& painter, std::size_t budget_bytes = kTextureBudgetBytes);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Draws the tree (without presenting it). Painters that cull, drawing pixel
  // for pixel, draw a frame without shaped masks again only where it changed:
  // in the target itself where `back_buffer_age` is 1 (it still holds the
  // frame drawn last), else in a texture that keeps the frame and is copied to
  // the target. Otherwise the target is cleared and drawn whole.
  void draw(const DisplayObject& root, int back_buffer_age = 0);
  // Where the target changed in the last frame drawn (all of it unless kept there).
  const std::vector<Rect>& changed() const { return changed_; }

  void draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) override;
  void draw_text(const TextField& text, const Matrix& to_screen, double alpha) override;
  void set_clip(const std::optional<Rect>& screen_rect) override;
  void begin_mask(const std::vector<MaskPiece>& pieces, const Rect& area) override;
  void end_mask() override;

  // The bucket of `scale`: the next power of 2^(1/buckets_per_octave) above it.
  static double scale_bucket(double scale, int buckets_per_octave = kBucketsPerOctave);
  // The scale bucket at which art shown at `scale` is rasterised (a fine one for
  // large art), within the longest texture side.
  static double raster_scale(const Art& art, double scale);
  // Rasterises art at a scale that raster_scale() gave, premultiplied or
  // straight alpha; safe on any thread.
  static ArtRaster rasterise(const SvgArt& art, double raster_scale, bool premultiplied = false);
  // Whether rasterisations for this canvas are best made premultiplied.
  bool takes_premultiplied() const { return painter_.takes_premultiplied(); }
  // Whether a texture of this art at this raster scale is held.
  bool has_texture(const Art& art, double raster_scale) const;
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
  // The screen in the renderer's logical pixels.
  Size screen() const;

  struct Stats {
    int rasterisations = 0;  // SVG rasterisations so far, made here
    int adopted = 0;         // rasterisations made elsewhere and uploaded here
    int deferred = 0;        // rasterisations handed on to be made elsewhere
    int text_renders = 0;    // text lines rendered so far
    int art_textures = 0;    // textures held now
    std::size_t texture_bytes = 0;  // pixels of every texture held now, art and text
    int quads = 0;          // quads of the last frame drawn, masks' shapes and layers included
    int shaped_masks = 0;   // masks of the last frame drawn through layers
    double screens = 0;     // their area on the screen (clipped to it) over the screen's area
    double redrawn = 0;     // the share of the screen drawn again in the last frame (1: all of it)
  };
  Stats stats() const;

 private:
  struct Texture {
    PaintTexture* texture = nullptr;
    double scale = 1;  // pixels per unit of the art's own coordinates
    int width = 0, height = 0;
    Point origin;  // where the texture's top-left corner lies, in the art's own coordinates
    std::uint64_t used = 0;  // the frame it was last drawn in
    std::shared_ptr<const TileGrid> tiles;  // art only
    std::uint64_t id = 0;  // never the same for two textures
  };
  struct ArtEntry {
    std::weak_ptr<const Art> art;  // the textures go with their art
    std::vector<Texture> textures;  // one per raster scale
    std::vector<double> deferred;   // raster scales handed on, not come back yet
  };
  struct TextEntry {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t revision = 0;
    int point_size = 0;
    Texture texture;
    // The glyphs' own size within the texture, which an outline makes larger.
    int glyphs_width = 0, glyphs_height = 0;
  };

  // A shaped mask of this frame: the pixels its layers span on the screen, and
  // its art as quads.
  struct MaskGroup {
    int parent = -1;
    SDL_Rect area{};
    std::vector<FrameQuad> shape;
  };
  struct OpenGroup {
    int group;
    bool layered;  // false when no layer could be made: drawn straight on
  };

  ArtEntry& entry(const std::shared_ptr<const Art>& art);
  const Texture* art_texture(const std::shared_ptr<const Art>& art, double scale);
  Texture* upload(ArtEntry& e, ArtRaster&& raster);
  void evict_to_budget();
  std::optional<FrameQuad> art_quad(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha);
  FrameQuad make_quad(const Texture* texture, const Rect& local, const Matrix& to_screen, SDL_Color color) const;
  // Draws the frame's gathered quads; GPU renderers leave out what would not
  // show, and draw into the kept frame only where it changed, if `kept`.
  void draw_gathered(bool kept);
  // Opens and closes mask groups so that exactly `group` and its outer ones are
  // open; true if the target changed.
  bool enter_group(int group, std::vector<OpenGroup>& open);
  void close_group(const std::vector<OpenGroup>& open);
  // Draws parts of a quad; `visible` is where they may draw on the screen.
  void draw_parts(const FrameQuad& q, const std::vector<TexelRect>& parts, const Rect& visible);
  // Where the last frame is kept, if anywhere.
  enum class Kept { kNowhere, kTarget, kTexture };
  // Makes the kept frame the target (made anew at the screen's size) and says where it is.
  Kept target_kept_frame(int back_buffer_age);
  void present_kept_frame();
  void apply_clip(const std::optional<Rect>& screen_rect);
  void destroy(Texture& t);
  Texture make_texture(PaintTexture* texture, double scale, int width, int height);
  SdlCanvas(std::unique_ptr<SdlPainter> own, std::size_t budget_bytes, Painter* painter);

  std::unique_ptr<SdlPainter> own_painter_;  // when made with an SDL renderer
  Painter& painter_;
  std::size_t budget_bytes_;
  std::uint64_t frame_ = 0;
  std::unordered_map<const Art*, ArtEntry> art_;
  std::unordered_map<const TextField*, TextEntry> text_;
  Stats stats_;
  Rect viewport_;               // the screen, in the renderer's logical pixels
  std::optional<Rect> clip_;    // the clip rectangle in force
  std::vector<MaskGroup> groups_;  // this frame's shaped masks
  int group_ = -1;                 // the innermost one the walk is in
  MaskLayers mask_layers_;
  PaintTexture* frame_target_ = nullptr;  // what the frame is drawn on
  SDL_Point origin_{};                   // where the current target's top-left lies on the screen
  double covered_ = 0;          // pixels covered by this frame's quads so far
  // Whether to draw only what shows of the quads, with a still background
  // (SDL's software renderer, what shots show, draws every whole quad).
  bool culls_ = false;
  std::vector<FrameQuad> frame_quads_;
  BackgroundLayer background_;
  PaintTexture* kept_ = nullptr;  // the last frame, for painters that cull, drawing pixel for pixel
  int kept_width_ = 0, kept_height_ = 0;
  DirtyRegion dirty_;
  Kept kept_in_ = Kept::kNowhere;  // where the last frame was kept
  Size last_size_;                 // the size the last frame was drawn at
  std::vector<Rect> changed_;      // where the last frame changed the target
  std::uint64_t next_texture_id_ = 1;
  Later later_;
  double rasterise_budget_ms_ = 0;
  double rasterised_ms_ = 0;  // this frame's rasterising so far
};

// Draws premultiplied ARGB32 pixels (as cairo makes them) into a texture with
// straight alpha and linear filtering; transparent pixels take the colour of
// their drawn neighbours so that filtering leaves no dark fringe.
SDL_Texture* texture_from_premultiplied(SDL_Renderer* renderer, int width, int height, int stride,
                                        const std::uint8_t* pixels);

}  // namespace lullabo
