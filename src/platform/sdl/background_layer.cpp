/*
 * Draws a frame's still quads once into an opaque, screen-sized texture and puts that texture at
 * the bottom of the frame's list in their place. take() gives each quad a key, counts for how many
 * frames running that key has come back, and lets background_quads() pick those that can move
 * without changing what lies over what. It then compares the picked keys with last frame's and
 * with those the layer holds, to keep the layer, make it again or leave it out. It counts frames
 * by its calls, so it is to be called once a frame, with the quads from bottom to top.
 */
#include "platform/sdl/background_layer.h"

#include <algorithm>
#include <cmath>

namespace lullabo {
namespace {

Rect extent(const FrameQuad& q, const Rect& screen) {
  return q.to_screen.apply(q.local).intersect(q.clip ? q.clip->intersect(screen) : screen);
}

bool overlap(const Rect& a, const Rect& b) { return !a.intersect(b).empty; }

BackgroundLayer::Key key_of(const FrameQuad& q) {
  const Matrix& m = q.to_screen;
  const Rect c = q.clip.value_or(Rect{});
  return {q.texture_id,
          {m.a, m.b, m.c, m.d, m.tx, m.ty},
          std::uint32_t(q.color.r) << 24 | std::uint32_t(q.color.g) << 16 | std::uint32_t(q.color.b) << 8 | q.color.a,
          q.clip.has_value(),
          {c.x, c.y, c.width, c.height}};
}

}  // namespace

std::vector<bool> background_quads(const std::vector<FrameQuad>& quads, const std::vector<bool>& unchanged,
                                   const Rect& screen) {
  std::vector<bool> out(quads.size(), false);
  std::vector<Rect> staying;  // extents of the quads below that stay in the frame
  for (size_t i = 0; i < quads.size(); ++i) {
    const Rect e = extent(quads[i], screen);
    // Quads off the screen or clipped away hold nothing back; they stay in the list unmarked.
    if (e.empty) continue;
    // The layer goes under all that stays, so a still quad over a moving one must stay too: of a
    // sky, a walking figure and a still sign across the figure, only the sky moves.
    const bool free = std::ranges::none_of(staying, [&e](const Rect& s) { return overlap(s, e); });
    // A masked quad shows through its mask's shape, which no key holds.
    if (unchanged[i] && quads[i].mask_group < 0 && free) out[i] = true;
    else staying.push_back(e);
  }
  return out;
}

BackgroundLayer::~BackgroundLayer() { painter_.destroy(texture_); }

bool BackgroundLayer::take(std::vector<FrameQuad>& quads, const Rect& screen, SDL_Color clear,
                           const std::function<void(const FrameQuad&)>& draw) {
  std::vector<Key> keys;
  std::vector<int> ages;
  std::vector<bool> unchanged;
  for (const FrameQuad& q : quads) {
    keys.push_back(key_of(q));
    // Looked up by key, not by place in the list, so a quad keeps its age when others come or go.
    // A new key starts at 0 and reaches kSettledFrames (8) in its ninth frame running.
    const auto seen = std::ranges::find(previous_frame_, keys.back());
    ages.push_back(seen == previous_frame_.end() ? 0 : previous_ages_[size_t(seen - previous_frame_.begin())] + 1);
    // Art only: a text's texture is remade in place when the text changes.
    unchanged.push_back(q.tiles && q.texture_id && ages.back() >= kSettledFrames);
  }
  previous_frame_ = keys;
  previous_ages_ = std::move(ages);
  const std::vector<bool> moves = background_quads(quads, unchanged, screen);
  std::vector<Key> candidate;
  double area = 0;
  for (size_t i = 0; i < quads.size(); ++i)
    if (moves[i]) {
      candidate.push_back(keys[i]);
      const Rect e = extent(quads[i], screen);
      // Overlapping quads count in full: a full-screen sky and hills over half of it make the 1.5
      // screens of kMinScreens.
      area += e.width * e.height;
    }
  const bool worth_it = area >= kMinScreens * screen.width * screen.height;
  const bool stable = candidate == candidate_;
  candidate_ = candidate;
  // What the layer already holds is used at once; another set must be picked two frames running
  // first. Returning here leaves `quads` as they came.
  if (!worth_it || (candidate != held_ && !stable)) return false;

  const int w = int(std::ceil(screen.width)), h = int(std::ceil(screen.height));
  if (candidate != held_ || !texture_) {
    if (!texture_ || w != width_ || h != height_) {
      painter_.destroy(texture_);
      texture_ = painter_.layer(w, h);
      if (!texture_) return false;
      width_ = w, height_ = h;
      painter_.set_blend(texture_, Painter::Blend::kReplace);
      // Pixel for pixel on the screen; filtered where the window is drawn smaller.
      const Size out = painter_.output();
      painter_.set_filtered(texture_, out.width != w || out.height != h);
      TileGrid all;
      all.cols = (w + TileGrid::kTileSide - 1) / TileGrid::kTileSide;
      all.rows = (h + TileGrid::kTileSide - 1) / TileGrid::kTileSide;
      all.state.assign(size_t(all.cols) * all.rows, TileGrid::kOpaque);
      opaque_ = std::make_shared<const TileGrid>(std::move(all));
    }
    PaintTexture* frame_target = painter_.target();
    if (!painter_.set_target(texture_)) return false;
    painter_.set_clip(nullptr);
    painter_.clear(clear);
    for (size_t i = 0; i < quads.size(); ++i)
      if (moves[i]) draw(quads[i]);
    painter_.set_target(frame_target);
    held_ = candidate;
  }
  std::vector<FrameQuad> rest;
  rest.push_back({texture_, 0, w, h, opaque_, Rect::from(0, 0, w, h), Matrix{}, {255, 255, 255, 255}, std::nullopt});
  for (size_t i = 0; i < quads.size(); ++i)
    if (!moves[i]) rest.push_back(std::move(quads[i]));
  quads = std::move(rest);
  return true;
}

}  // namespace lullabo
