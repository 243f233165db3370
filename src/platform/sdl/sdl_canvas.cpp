/*
 * Draws a display tree as textured quads. A frame has two halves: draw() first walks the tree with
 * the canvas itself as the receiver, so that art, text and masks become FrameQuads gathered in
 * composer_, and only then asks redraw_ which regions to paint and has composer_ paint them. The
 * quads point at textures owned by textures_, which therefore trims itself after the painting.
 * ready_to_draw() walks trees with a collector instead, to prepare the painter's poses ahead of a
 * frame.
 */
#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/sdl/ttf_font.h"
#include "platform/solid_art.h"
#include "platform/text_field.h"

namespace lullabo {
namespace {

// The longer of the two transformed unit axes, so that art stretched unevenly gets enough texels
// both ways: a = 2, d = 3 with b = c = 0 gives 3. Turning leaves it unchanged.
double axis_scale(const Matrix& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// A quad of `texture` (a plain colour without one) over `local`, the object's own coordinates.
FrameQuad quad_of(const TextureCache::Texture* texture, const Rect& local, const Matrix& to_screen, SDL_Color color) {
  FrameQuad q;
  if (texture) {
    q.texture = texture->texture;
    q.texture_id = texture->id;
    q.texture_width = texture->width, q.texture_height = texture->height;
    q.tiles = texture->tiles;
  } else {
    q.texture_width = q.texture_height = 1;
  }
  q.local = local;
  q.to_screen = to_screen;
  q.color = color;
  return q;
}

// The art of a tree as a walk meets it, where it would be drawn.
class ArtWalk final : public Canvas {
 public:
  struct Met {
    std::shared_ptr<const Art> art;
    Matrix to_screen;
  };
  std::vector<Met> met;
  void draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) override {
    if (alpha > 0) met.push_back({art, to_screen});
  }
  void draw_text(const TextField&, const Matrix&, double) override {}
  void set_clip(const std::optional<Rect>&) override {}
  void begin_mask(const std::vector<MaskPiece>&, const Rect&) override {}
  void end_mask() override {}
};

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::size_t budget_bytes)
    : SdlCanvas(std::make_unique<SdlPainter>(renderer), budget_bytes, nullptr) {}

SdlCanvas::SdlCanvas(Painter& painter, std::size_t budget_bytes)
    : SdlCanvas(std::unique_ptr<SdlPainter>(), budget_bytes, &painter) {}

// One of `own` and `painter` is null. The other members are built from painter_, which may refer
// to own_painter_, so the class must declare them in this order.
SdlCanvas::SdlCanvas(std::unique_ptr<SdlPainter> own, std::size_t budget_bytes, Painter* painter)
    : own_painter_(std::move(own)),
      painter_(painter ? *painter : *own_painter_),
      culls_(painter_.capabilities().culls),
      textures_(painter_, budget_bytes),
      redraw_(painter_),
      composer_(painter_) {}

SdlCanvas::~SdlCanvas() { painter_.set_target(nullptr); }

SdlCanvas::Stats SdlCanvas::stats() const {
  const FrameComposer::Stats& f = composer_.stats();
  const double area = screen_.width * screen_.height;
  return {textures_.stats(), f.quads, f.shaped_masks, area > 0 ? f.covered / area : 0, redraw_.redrawn()};
}

Size SdlCanvas::screen() const { return painter_.screen(); }

// Makes missing poses until the budget is spent; false means that at least one is still wanted.
// The budget is checked only once something was made, so repeated calls get on even with a budget
// of 0, one pose at a time.
bool SdlCanvas::ready_to_draw(const std::vector<DisplayPtr>& shown_as, double budget_ms) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  ArtWalk walk;
  bool made = false;
  for (const DisplayPtr& o : shown_as)
    if (o) draw_tree(*o, walk);
  for (const ArtWalk::Met& m : walk.met) {
    if (dynamic_cast<const SolidArt*>(m.art.get())) continue;
    const double scale = axis_scale(m.to_screen);
    if (TextureCache::plain_colour(*m.art, scale)) continue;
    const TextureCache::Texture* t = textures_.held(*m.art, TextureCache::raster_scale(*m.art, scale));
    // Art without a held texture is passed over and does not make the answer false.
    if (!t) continue;
    // Texels to the art's own coordinates, then to the screen: at scale 2 with origin -5, texel 10
    // lies at 10 / 2 - 5 = 0.
    const Matrix texel_to_screen = m.to_screen * Matrix{1 / t->scale, 0, 0, 1 / t->scale, t->origin.x, t->origin.y};
    if (!painter_.make_pose(t->texture, t->width, t->height, texel_to_screen, false)) continue;
    if (made && std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budget_ms) return false;
    made = painter_.make_pose(t->texture, t->width, t->height, texel_to_screen) || made;
  }
  return true;
}

void SdlCanvas::draw(const DisplayObject& root, int back_buffer_age) {
  textures_.begin_frame();
  const Size size = screen();
  screen_ = Rect::from(0, 0, size.width, size.height);
  const RedrawPolicy::Kept kept_in = culls_ ? redraw_.begin(screen_, back_buffer_age) : RedrawPolicy::Kept::kNowhere;
  composer_.begin(screen_);
  painter_.set_clip(nullptr);
  draw_tree(root, *this);
  // Shaped masks draw through layers of their own, which a changed rectangle
  // would not clip: such a frame is drawn whole.
  const bool kept = kept_in != RedrawPolicy::Kept::kNowhere && !composer_.has_shaped_masks();
  // A kept frame must not be cleared: outside the changed regions its old pixels are the picture.
  if (!kept) painter_.clear(rgba(kBackground, 1));
  const bool opaque_under = composer_.take_background();
  // What moved less than a pixel stays where the kept frame shows it (after
  // the still background is taken, which must see every motion as it is).
  if (kept) hold_.apply(composer_.quads_to_hold());
  else hold_.reset();
  composer_.draw(redraw_.regions(composer_.quads(), kept), kept, opaque_under);
  // Tests kept_in, not `kept`: a frame drawn whole because of shaped masks still went into the
  // texture and has to be copied out.
  if (kept_in == RedrawPolicy::Kept::kTexture) {
    redraw_.present();
    composer_.count_screen_copy();
  }
  textures_.evict_to_budget();
}

// Tries the cheapest form first: a plain colour needs no texture. Without a texture for other art
// there is no quad, and the callers leave that piece out.
std::optional<FrameQuad> SdlCanvas::art_quad(const std::shared_ptr<const Art>& art, const Matrix& to_screen,
                                             double alpha) {
  if (const auto* solid = dynamic_cast<const SolidArt*>(art.get()))
    return quad_of(nullptr, art->bounds(), to_screen, rgba(solid->color(), alpha));
  if (const auto plain = TextureCache::plain_colour(*art, axis_scale(to_screen)))
    return quad_of(nullptr, art->bounds(), to_screen, rgba(*plain & 0xFFFFFF, alpha * double(*plain >> 24) / 255));
  const TextureCache::Texture* t = textures_.art_texture(art, axis_scale(to_screen));
  if (!t) return std::nullopt;
  // The quad covers the texture's extent in the art's units, 200 texels at scale 2 being 100
  // units. White leaves the texture's colours alone, so only alpha acts.
  return quad_of(t, Rect::from(t->origin.x, t->origin.y, t->width / t->scale, t->height / t->scale), to_screen,
                 rgba(0xFFFFFF, alpha));
}

void SdlCanvas::draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) {
  if (auto q = art_quad(art, to_screen, alpha)) composer_.add(std::move(*q));
}

void SdlCanvas::begin_mask(const std::vector<MaskPiece>& pieces, const Rect& area) {
  std::vector<FrameQuad> shape;
  for (const MaskPiece& p : pieces)
    if (auto q = art_quad(p.art, p.to_screen, 1)) shape.push_back(std::move(*q));
  // Passed on even when no piece gave a quad, so that the composer still learns of the mask.
  composer_.begin_mask(std::move(shape), area);
}

void SdlCanvas::draw_text(const TextField& text, const Matrix& to_screen, double alpha) {
  const TextFormat& f = text.format();
  const auto* font = dynamic_cast<const TtfFont*>(f.font.get());
  if (!font || text.text().empty()) return;
  // The size follows the vertical axis alone: size 20 under d = 1.5 and c = 0 is drawn at 30. It
  // never falls below 1.
  const int point_size = std::max(1, int(std::lround(f.size * std::hypot(to_screen.c, to_screen.d))));
  const TextureCache::TextTexture line = textures_.text_texture(text, *font, point_size);
  if (!line.texture) return;
  const Point box = font->measure(text.text(), f.size, f.bold);
  // The texture is the line's box plus the outline all round, in pixels of
  // the size it was drawn at.
  const TextureCache::Texture& t = *line.texture;
  // Half the texture's surplus over the glyphs, turned from pixels into the field's units: a box
  // 100 wide with 200 pixels of glyphs in a 208 pixel texture has a rim of 100 * 8 / 2 / 200 = 2
  // on each side. The max keeps a zero glyph width from dividing.
  const double rim_x = box.x * (t.width - line.glyphs_width) / 2 / std::max(1, line.glyphs_width);
  const double rim_y = box.y * (t.height - line.glyphs_height) / 2 / std::max(1, line.glyphs_height);
  composer_.add(
      quad_of(&t, Rect::from(-rim_x, -rim_y, box.x + 2 * rim_x, box.y + 2 * rim_y), to_screen, rgba(0xFFFFFF, alpha)));
}

}  // namespace lullabo
