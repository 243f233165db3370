// A frame from its quads: the canvas's walk hands each quad in as it meets
// it, with the clip in force and the shaped mask it lies in; then the frame
// is drawn region by region. Painters that cull draw only what shows of each
// quad (occlusion.h), with the still background as one layer; what a shaped
// mask masks goes through a pair of layers the size of the masked area
// (MaskLayers).
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/background_layer.h"
#include "platform/sdl/frame_quad.h"
#include "platform/sdl/mask_layers.h"
#include "platform/sdl/painter.h"

namespace lullabo {

class FrameComposer {
 public:
  static constexpr std::uint32_t kBackground = 0xFFFFFF;  // under everything

  explicit FrameComposer(Painter& painter);
  FrameComposer(const FrameComposer&) = delete;
  FrameComposer& operator=(const FrameComposer&) = delete;

  // A new frame on `screen`, drawn on the painter's target of now.
  void begin(const Rect& screen);
  // The walk: a quad, the clip for those that follow, the shaped masks.
  void add(FrameQuad q);
  void set_clip(const std::optional<Rect>& screen_rect) { clip_ = screen_rect; }
  // What follows, up to its end_mask(), shows only where `shape` draws within `area`.
  void begin_mask(std::vector<FrameQuad> shape, const Rect& area);
  void end_mask();

  const std::vector<FrameQuad>& quads() const { return quads_; }
  // The same, for MotionHold to put back where they were drawn.
  std::vector<FrameQuad>& quads_to_hold() { return quads_; }
  bool has_shaped_masks() const { return !groups_.empty(); }
  // For painters that cull: moves the still background into its layer (see
  // BackgroundLayer); true when that layer covers the screen, opaque.
  bool take_background();
  // Draws the gathered quads within each of `regions`: in the kept frame
  // (`kept`: each region is cleared first unless `opaque_under`), or on a
  // target just cleared. Painters that cull leave out what would not show.
  // The frame is then done; the next begins empty.
  void draw(const std::vector<Rect>& regions, bool kept, bool opaque_under);
  // Counts a copy of the whole screen as part of the frame (the kept frame brought to the target).
  void count_screen_copy();

  struct Stats {
    int quads = 0;         // quads drawn, masks' shapes and layers included
    int shaped_masks = 0;  // masks drawn through layers
    double covered = 0;    // pixels they covered on the screen
  };
  // Of the last frame drawn (or this one so far).
  const Stats& stats() const { return stats_; }

 private:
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

  // Opens and closes mask groups so that exactly `group` and its outer ones are
  // open; true if the target changed.
  bool enter_group(int group, std::vector<OpenGroup>& open);
  void close_group(const std::vector<OpenGroup>& open);
  // Draws parts of a quad; `visible` is where they may draw on the screen.
  void draw_parts(const FrameQuad& q, const std::vector<TexelRect>& parts, const Rect& visible);
  void apply_clip(const std::optional<Rect>& screen_rect);

  Painter& painter_;
  bool culls_;
  Rect screen_;
  std::optional<Rect> clip_;  // the clip rectangle in force
  std::vector<FrameQuad> quads_;
  std::vector<MaskGroup> groups_;  // this frame's shaped masks
  int group_ = -1;                 // the innermost one the walk is in
  MaskLayers mask_layers_;
  BackgroundLayer background_;
  PaintTexture* frame_target_ = nullptr;  // what the frame is drawn on
  SDL_Point origin_{};                    // where the current target's top-left lies on the screen
  Stats stats_;
};

// The colour `rgb` at opacity `alpha`, as the painters take it.
SDL_Color rgba(std::uint32_t rgb, double alpha);

}  // namespace lullabo
