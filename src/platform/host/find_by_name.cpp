#include "platform/host/find_by_name.h"

#include <algorithm>
#include <vector>

namespace lullabo {
namespace {

// Points tried across the bounds when the centre does not land on the object.
constexpr int kProbeGrid = 15;

bool path_matches(const DisplayObject& o, std::string_view name) {
  const DisplayObject* at = &o;
  while (!name.empty()) {
    if (!at) return false;
    const size_t dot = name.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? name : name.substr(dot + 1);
    if (at->name().empty() || at->name() != last) return false;
    name = dot == std::string_view::npos ? std::string_view{} : name.substr(0, dot);
    at = at->parent();
  }
  return true;
}

bool matches(const DisplayObject& o, std::string_view name) { return o.symbol_name() == name || path_matches(o, name); }

bool lands_on(Stage& stage, const DisplayObject& o, Point p) {
  const DisplayObject* hit = stage.hit_at(p);
  if (!hit) return false;
  const Container* c = o.as_container();
  return hit == &o || (c && c->contains(hit));
}

std::optional<Point> point_on(Stage& stage, const DisplayObject& o) {
  const Rect b = o.bounds_in(nullptr);
  const Rect seen = b.intersect(Rect::from(0, 0, stage.width(), stage.height()));
  if (seen.empty) return std::nullopt;
  const Point centre{b.x + b.width / 2, b.y + b.height / 2};
  if (seen.contains(centre) && lands_on(stage, o, centre)) return centre;
  std::vector<Point> probes;
  for (int i = 0; i < kProbeGrid; ++i)
    for (int j = 0; j < kProbeGrid; ++j)
      probes.push_back({seen.x + seen.width * (i + 0.5) / kProbeGrid, seen.y + seen.height * (j + 0.5) / kProbeGrid});
  auto distance = [&](Point p) { return (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y); };
  // Stable, so that probes as near as each other keep the grid's order with every standard library.
  std::stable_sort(probes.begin(), probes.end(), [&](Point a, Point b) { return distance(a) < distance(b); });
  for (Point p : probes)
    if (lands_on(stage, o, p)) return p;
  // Covered, or drawn nowhere: the tap goes where the centre is, or the middle
  // of what the screen shows of the bounds.
  return seen.contains(centre) ? centre : Point{seen.x + seen.width / 2, seen.y + seen.height / 2};
}

// Topmost first: later children before earlier ones, a child's inside before the child.
DisplayObject* search(DisplayObject& o, std::string_view name) {
  if (!o.visible() || o.is_mask()) return nullptr;
  if (Container* c = o.as_container()) {
    for (int i = c->num_children() - 1; i >= 0; --i)
      if (DisplayObject* found = search(*c->child_at(i), name)) return found;
  }
  return o.mouse_enabled() && matches(o, name) && !o.bounds_in(nullptr).empty ? &o : nullptr;
}

}  // namespace

std::optional<NamedTarget> find_by_name(Stage& stage, std::string_view name) {
  DisplayObject* o = search(stage.root(), name);
  if (!o) return std::nullopt;
  return NamedTarget{o, point_on(stage, *o)};
}

}  // namespace lullabo
