// The canvas of both backends: draws the display tree with a painter (an SDL
// renderer: a window's GPU renderer or the software renderer of an offscreen
// surface; or pixman on the CPU, in a window without a GPU). Objects are
// drawn as textured quads with their full affine transform and opacity,
// filtered. It is three parts that it wires together: the textures of art and
// text (TextureCache), the frame made of quads (FrameComposer: the walk,
// occlusion, masks), and how much of the frame is drawn again (RedrawPolicy:
// the kept frame, the changed cells).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/sdl/frame_composer.h"
#include "platform/sdl/motion_hold.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/redraw_policy.h"
#include "platform/sdl/sdl_painter.h"
#include "platform/sdl/texture_cache.h"

namespace lullabo {

class SdlCanvas final : public Canvas {
 public:
  static constexpr std::uint32_t kBackground = FrameComposer::kBackground;

  explicit SdlCanvas(SDL_Renderer* renderer, std::size_t budget_bytes = TextureCache::kTextureBudgetBytes);
  // Paints with `painter`, which outlives the canvas.
  explicit SdlCanvas(Painter& painter, std::size_t budget_bytes = TextureCache::kTextureBudgetBytes);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // Draws the tree (without presenting it). Painters that cull, drawing pixel
  // for pixel, draw a frame without shaped masks again only where it changed
  // (RedrawPolicy); otherwise the target is cleared and drawn whole.
  void draw(const DisplayObject& root, int back_buffer_age = 0);
  // Where the target changed in the last frame drawn (all of it unless kept there).
  const std::vector<Rect>& changed() const { return redraw_.changed(); }

  void draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) override;
  void draw_text(const TextField& text, const Matrix& to_screen, double alpha) override;
  void set_clip(const std::optional<Rect>& screen_rect) override { composer_.set_clip(screen_rect); }
  void begin_mask(const std::vector<MaskPiece>& pieces, const Rect& area) override;
  void end_mask() override { composer_.end_mask(); }

  // The art and text textures, which art preparers fill from other threads' rasterisations.
  TextureCache& textures() { return textures_; }
  const TextureCache& textures() const { return textures_; }
  // Readies what the painter needs to draw `shown_as` (laid out as they will
  // be shown) from the textures held now: the CPU painter's poses of turned
  // art, made now rather than in the frame that first shows them. Stops once
  // it has spent about `budget_ms`; true when nothing is left to make.
  bool ready_to_draw(const std::vector<DisplayPtr>& shown_as, double budget_ms);
  // The screen in the renderer's logical pixels.
  Size screen() const;

  // The textures' figures, and the last frame's.
  struct Stats : TextureCache::Stats {
    int quads = 0;         // quads of the last frame drawn, masks' shapes and layers included
    int shaped_masks = 0;  // masks of the last frame drawn through layers
    double screens = 0;    // their area on the screen (clipped to it) over the screen's area
    double redrawn = 0;    // the share of the screen drawn again in the last frame (1: all of it)
  };
  Stats stats() const;

 private:
  SdlCanvas(std::unique_ptr<SdlPainter> own, std::size_t budget_bytes, Painter* painter);
  std::optional<FrameQuad> art_quad(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha);

  std::unique_ptr<SdlPainter> own_painter_;  // when made with an SDL renderer
  Painter& painter_;
  // Whether to draw only what shows of the quads, with a still background
  // (SDL's software renderer, what shots show, draws every whole quad).
  bool culls_ = false;
  TextureCache textures_;
  RedrawPolicy redraw_;
  FrameComposer composer_;
  MotionHold hold_;
  Rect screen_;  // of the last frame drawn
};

}  // namespace lullabo
