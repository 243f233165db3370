// A stand-in scene file for an animal, made from its own table: every child,
// marker and nested clip its rows name, each a clip of the frames they need
// (or as many as the test gives) with an 80 x 80 box. The children lie in a
// grid of 100 x 100 cells over a 1200 x 800 backdrop (centred on the
// container's origin for a fill layout), a nested clip in the cell beside its
// parent's, so no two boxes overlap and a tap on a box reaches its own clip.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../platform/fixtures.h"
#include "scenes/scene_check.h"

namespace lullabo::test {

// What a test says of one child: its frame count (0: what the rows need),
// position in its parent (none: the row layout) and whether it plays by itself.
struct StandIn {
  std::string path;
  int frames = 0;
  std::optional<double> x, y;
  bool plays = true;
};

namespace stand_in_detail {

struct Node {
  int frames = 1;
  std::optional<double> x, y;
  bool plays = true;
  std::vector<std::pair<std::string, Node>> kids;

  Node& at(const std::string& path) {
    const size_t dot = path.find('.');
    const std::string head = path.substr(0, dot);
    auto it = std::ranges::find(kids, head, &std::pair<std::string, Node>::first);
    Node& n = it == kids.end() ? kids.emplace_back(head, Node{}).second : it->second;
    return dot == std::string::npos ? n : n.at(path.substr(dot + 1));
  }
};

constexpr double kBox = 80, kCell = 100, kWidth = 1200, kHeight = 800;

// Cells across that a node and its nested clips take.
inline int cells(const Node& n) {
  int w = 1;
  for (const auto& [name, kid] : n.kids) w += cells(kid);
  return w;
}

inline std::shared_ptr<const ClipSymbol> symbol_of(const std::string& name, const Node& n) {
  std::vector<Placement> ps{place("", box(kBox, kBox, name + "_box"), 1, n.frames)};
  int at = 1;
  for (const auto& [kid_name, kid] : n.kids) {
    Placement p = place(kid_name, symbol_of(name + "_" + kid_name, kid), 1, n.frames,
                        {.x = kid.x.value_or(kCell * at), .y = kid.y.value_or(0)});
    p.plays = kid.plays;
    ps.push_back(p);
    at += cells(kid);
  }
  return clip_symbol(n.frames, std::move(ps), name);
}

}  // namespace stand_in_detail

inline std::shared_ptr<Clip> stand_in_root(const AnimalDef& def, const std::vector<StandIn> given[3]) {
  using namespace stand_in_detail;
  std::vector<Placement> scenes;
  for (int n = 0; n < 3; ++n) {
    const SceneDef& scene = def.scenes[n];
    Node container;
    for (const Requirement& r : requirements(scene)) container.at(r.clip).frames = r.min_frames;
    for (const StandIn& s : given[n]) {
      Node& node = container.at(s.path);
      if (s.frames) node.frames = s.frames;
      node.x = s.x, node.y = s.y, node.plays = s.plays;
    }
    const bool centred = std::holds_alternative<FillLayout>(scene.layout);
    const double left = centred ? -kWidth / 2 : 0, top = centred ? -kHeight / 2 : 0;
    std::vector<Placement> ps{place("", box(kWidth, kHeight, "backdrop"), 1, 1, {.x = left, .y = top})};
    const int columns = int(kWidth / kCell);
    int col = 0, row = 0;
    for (const auto& [name, kid] : container.kids) {
      const int w = cells(kid);
      if (col + w > columns) col = 0, ++row;
      Placement p = place(name, symbol_of(scene.container + "_" + name, kid), 1, 1,
                          {.x = kid.x.value_or(left + kCell * col), .y = kid.y.value_or(top + kCell * row)});
      p.plays = kid.plays;
      ps.push_back(p);
      col += w;
    }
    scenes.push_back(place(scene.container, clip_symbol(1, std::move(ps), scene.container), n + 1, n + 1));
  }
  return make_clip(clip_symbol(3, std::move(scenes), def.key));
}

}  // namespace lullabo::test
