/*
 * Gathers a frame's quads and draws them through a Painter, region by region. begin() comes first,
 * then the walk calls add(), set_clip() and the mask calls; take_background() may follow, and
 * draw() ends the frame by emptying the lists. While drawing, enter_group() keeps a stack of open
 * masks in step with the quad at hand, and close_group() composes a finished one onto what lies
 * under it. `origin_` ties these together: quads and clips are kept in screen pixels and shifted
 * by it to the current target.
 */
#include "platform/sdl/frame_composer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/occlusion.h"

namespace lullabo {
namespace {

// The area of the convex polygon `p` inside `r` (Sutherland-Hodgman against
// each edge of the rectangle, then the shoelace formula).
double area_inside(std::vector<Point> p, const Rect& r) {
  const auto clip = [&p](auto inside, auto cross) {
    std::vector<Point> out;
    for (size_t i = 0; i < p.size(); ++i) {
      const Point a = p[i], b = p[(i + 1) % p.size()];
      if (inside(a)) out.push_back(a);
      // An edge that crosses the border adds its crossing point, so the outline stays closed after
      // each cut.
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    p = std::move(out);
  };
  const auto at_x = [](double x) {
    // No division by zero: this is called only when a and b lie on different sides of the line, so
    // their x values differ.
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
  // The sign of the sum depends only on the winding, which a mirrored quad reverses; a polygon
  // clipped away entirely gives 0.
  return std::abs(twice) / 2;
}

}  // namespace

SDL_Color rgba(std::uint32_t rgb, double alpha) {
  // Opacity is rounded, not cut: 0.5 becomes 128.
  return {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

FrameComposer::FrameComposer(Painter& painter)
    : painter_(painter), culls_(painter.capabilities().culls), mask_layers_(painter), background_(painter) {}

void FrameComposer::begin(const Rect& screen) {
  screen_ = screen;
  stats_ = {};
  frame_target_ = painter_.target();
  origin_ = {0, 0};
}

void FrameComposer::add(FrameQuad q) {
  // The walk's state is stamped on the quad here, replacing whatever clip and mask group the
  // caller had put in it.
  q.clip = clip_;
  q.mask_group = group_;
  quads_.push_back(std::move(q));
}

void FrameComposer::begin_mask(std::vector<FrameQuad> shape, const Rect& area) {
  const Rect on_screen = area.intersect(screen_);
  // The group in force becomes the parent, so nested masks form a chain that enter_group() follows
  // outwards.
  MaskGroup g{group_, {}, std::move(shape)};
  if (!on_screen.empty) {
    const int x0 = int(std::floor(on_screen.x)), y0 = int(std::floor(on_screen.y));
    // The area is widened to whole pixels: 10.4 to 20.2 becomes x 10 with a width of 11. A mask
    // off the screen keeps a zero area, for which enter_group() makes no layer.
    g.area = {x0, y0, int(std::ceil(on_screen.right())) - x0, int(std::ceil(on_screen.bottom())) - y0};
  }
  groups_.push_back(std::move(g));
  group_ = int(groups_.size()) - 1;
}

void FrameComposer::end_mask() {
  // An end without an open mask is ignored.
  if (group_ >= 0) group_ = groups_[group_].parent;
}

void FrameComposer::count_screen_copy() {
  ++stats_.quads;
  stats_.covered += screen_.width * screen_.height;
}

void FrameComposer::draw_parts(const FrameQuad& q, const std::vector<TexelRect>& parts, const Rect& visible) {
  if (parts.empty()) return;
  // The texture size is a divisor, so it must not be zero, even for a plain colour. A texture 64
  // wide shown 32 wide gives a scale of 0.5.
  const double sx = q.local.width / q.texture_width, sy = q.local.height / q.texture_height;
  const Matrix texel_to_screen = q.to_screen * Matrix{sx, 0, 0, sy, q.local.x, q.local.y};
  // This choice affects only the count of covered pixels: an upright part is a plain rectangle,
  // while a turned one needs its polygon cut to `visible`.
  const bool upright = texel_to_screen.b == 0 && texel_to_screen.c == 0;
  for (const TexelRect& t : parts) {
    if (upright) {
      const Rect r = texel_to_screen.apply(Rect::from(t.x, t.y, t.width, t.height)).intersect(visible);
      if (!r.empty) stats_.covered += r.width * r.height;
      continue;
    }
    std::vector<Point> on_screen;
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
      on_screen.push_back(texel_to_screen.apply(Point{double(t.x + cx * t.width), double(t.y + cy * t.height)}));
    stats_.covered += area_inside(std::move(on_screen), visible);
  }
  // Moves screen pixels to the target's own: in a layer whose corner lies at (100, 50), screen
  // point (110, 60) is drawn at (10, 10).
  const Matrix to_target = Matrix{1, 0, 0, 1, double(-origin_.x), double(-origin_.y)} * texel_to_screen;
  painter_.draw(q.texture, q.texture_width, q.texture_height, parts, to_target, q.color);
  ++stats_.quads;
}

bool FrameComposer::take_background() {
  if (!culls_) return false;
  return background_.take(quads_, screen_, rgba(kBackground, 1), [this](const FrameQuad& q) {
    const Stats frame_stats = stats_;  // drawing into the layer is not part of the frame's count
    apply_clip(q.clip);
    draw_parts(q, {{0, 0, q.texture_width, q.texture_height}}, q.clip ? q.clip->intersect(screen_) : screen_);
    // The clip is lifted after each quad so that it does not carry over to what the painter does
    // next.
    apply_clip(std::nullopt);
    stats_ = frame_stats;
  });
}

void FrameComposer::draw(const std::vector<Rect>& regions, bool kept, bool opaque_under) {
  std::vector<std::vector<TexelRect>> parts;
  // `parts` may stay empty here because the loop over the regions, the only place that indexes it,
  // does not run.
  if (kept && regions.empty()) {
    // Nothing changed: nothing to look at.
  } else if (culls_) {
    // What is drawn again is all that needs looking at.
    parts = visible_parts(quads_, screen_, kept ? regions : std::vector<Rect>{});
  } else {
    for (const FrameQuad& q : quads_) parts.push_back({{0, 0, q.texture_width, q.texture_height}});
  }
  std::vector<OpenGroup> open;
  // The outer optional says whether the painter's clip is known, the inner one whether there is a
  // clip at all.
  std::optional<std::optional<Rect>> in_force;  // unknown until set
  // Without `kept` a region's bounds are not used: the quads are drawn once for each entry, and an
  // empty list draws nothing.
  for (const Rect& region : regions) {
    if (kept) {
      // The kept frame is drawn again only here, cleared first unless the still background covers it.
      apply_clip(region);
      in_force = region;
      if (!opaque_under)
        painter_.fill({int(region.x), int(region.y), int(region.width), int(region.height)}, rgba(kBackground, 1));
    }
    for (size_t i = 0; i < quads_.size(); ++i) {
      if (parts[i].empty()) continue;
      const FrameQuad& q = quads_[i];
      std::optional<Rect> clip = q.clip;
      if (kept) {
        clip = q.clip ? q.clip->intersect(region) : region;
        // Skipped before enter_group(), so a quad outside the region does not open a mask's
        // layers.
        if (clip->empty || q.to_screen.apply(q.local).intersect(*clip).empty) continue;
      }
      // The painter's clip is relative to its target, so after a change of target it has to be set
      // again even if the rectangle is the same.
      if (enter_group(q.mask_group, open)) in_force.reset();
      if (!in_force || *in_force != clip) {
        apply_clip(clip);
        in_force = clip;
      }
      draw_parts(q, parts[i], clip ? clip->intersect(screen_) : screen_);
    }
  }
  // Closes the masks still open, which composes the last of them. This must come before `groups_`
  // is cleared, since close_group() reads it.
  enter_group(-1, open);
  painter_.set_clip(nullptr);
  quads_.clear();
  groups_.clear();
  group_ = -1;
}

bool FrameComposer::enter_group(int group, std::vector<OpenGroup>& open) {
  std::vector<int> chain;  // outermost first
  for (int g = group; g >= 0; g = groups_[g].parent) chain.insert(chain.begin(), g);
  // Only what differs is closed and opened: going from masks 0, 1 to masks 0, 2 keeps 0, closes 1
  // and opens 2.
  size_t kept = 0;
  while (kept < open.size() && kept < chain.size() && open[kept].group == chain[kept]) ++kept;
  const bool changes = kept < open.size() || kept < chain.size();
  while (open.size() > kept) {
    // Innermost first, as each layer is composed onto the one outside it; close_group() reads the
    // last entry, so it runs before the pop.
    close_group(open);
    open.pop_back();
  }
  for (size_t d = kept; d < chain.size(); ++d) {
    const MaskGroup& m = groups_[chain[d]];
    const SDL_Point size{m.area.w, m.area.h};
    const bool layered = size.x > 0 && size.y > 0 && mask_layers_.begin_shape(int(d), size);
    if (layered) {
      // Set before the shape is drawn, because draw_parts() subtracts it to place the quads within
      // the layer.
      origin_ = {m.area.x, m.area.y};
      for (const FrameQuad& q : m.shape) draw_parts(q, {{0, 0, q.texture_width, q.texture_height}}, screen_);
      mask_layers_.begin_content(int(d), size);
    }
    // Groups without a layer are pushed too, so that positions in `open` match the chain and the
    // depths given to `mask_layers_`.
    open.push_back({chain[d], layered});
  }
  return changes;
}

void FrameComposer::close_group(const std::vector<OpenGroup>& open) {
  const OpenGroup& g = open.back();
  if (!g.layered) return;
  const MaskGroup& m = groups_[g.group];
  const int depth = int(open.size()) - 1;
  // The layer under: the next layered group out, or the frame's target.
  auto outer = std::find_if(open.rbegin() + 1, open.rend(), [](const OpenGroup& o) { return o.layered; });
  const SDL_Point outer_origin =
      outer == open.rend() ? SDL_Point{0, 0} : SDL_Point{groups_[outer->group].area.x, groups_[outer->group].area.y};
  // Turns the reverse iterator into a depth: with three groups open and the outermost found, the
  // distance is 1 and the depth 0.
  PaintTexture* outer_target =
      outer == open.rend() ? frame_target_ : mask_layers_.content(int(std::distance(outer, open.rend())) - 1);
  mask_layers_.compose(depth, {m.area.w, m.area.h}, outer_target,
                       {m.area.x - outer_origin.x, m.area.y - outer_origin.y});
  // Later quads go to the outer target again, so their shift must be that target's.
  origin_ = outer_origin;
  stats_.covered += double(m.area.w) * m.area.h;
  ++stats_.quads;
  ++stats_.shaped_masks;
}

void FrameComposer::apply_clip(const std::optional<Rect>& r) {
  if (!r) {
    painter_.set_clip(nullptr);
    return;
  }
  // Rounded outwards like a mask's area, so partly covered edge pixels stay inside the clip.
  const int x0 = int(std::floor(r->x)), y0 = int(std::floor(r->y));
  const SDL_Rect rect{x0 - origin_.x, y0 - origin_.y, int(std::ceil(r->right())) - x0,
                      int(std::ceil(r->bottom())) - y0};
  painter_.set_clip(&rect);
}

}  // namespace lullabo
