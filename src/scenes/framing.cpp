/*
 * Plays an animal's three scenes on a live controller and measures, tick by tick, where the
 * tappable children and hint arrows lie on the screen. Both drivers, check_framing and
 * walker_gaps, start the song with animalLoad, tick until the wanted scene is on, find its
 * container under the root, sample until the scene ends, and finish with remove_AllStuff. The
 * scene's own table decides how a child is judged: one that rows place or size is followed along
 * its path, and one that stands still is measured once over its frames. The caller's tick must
 * advance this same controller, or the waits run to their limits.
 */
#include "scenes/framing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "lyrics/animal_lyrics.h"

namespace lullabo {
namespace {

constexpr int kStopTicks = 12;            // half a second in one place is a stop
constexpr int kLastSceneTicks = 24 * 40;  // how long the last scene is followed
constexpr int kMaxWaitTicks = 24 * 300;   // a scene that has not come by then never will
constexpr int kArrowTicks = 24 * 4;       // the hint arrows have come and gone by then
constexpr int kSamples = 24;              // a box is looked at on a grid of this many points each way

// The clips that rows move after entry, and so everything inside them.
std::set<std::string> moved_by_rules(const SceneDef& s) {
  std::set<std::string> out;
  // The enter rows are not walked, so a child that is placed there and nowhere else counts as
  // standing still.
  auto walk = [&](const std::vector<Step>& steps) {
    for (const Step& st : steps)
      for (const Rule& r : st.rules)
        for (const Act& a : r.then)
          if (a.kind == Act::Kind::kPlace || a.kind == Act::Kind::kSize) out.insert(a.target);
  };
  walk(s.check);
  for (const TapDef& t : s.taps) walk(t.then);
  for (const Watcher& w : s.watchers) walk(w.steps);
  return out;
}

bool inside(const std::set<std::string>& moved, const std::string& path) {
  // Tests each dotted prefix: for "a.b.c" it looks up "a", "a.b" and then the whole path, because
  // substr with npos as length takes everything. The ++dot steps past the dot just found.
  for (size_t dot = 0;; ++dot) {
    dot = path.find('.', dot);
    if (moved.contains(path.substr(0, dot))) return true;
    if (dot == std::string::npos) return false;
  }
}

struct Screen {
  double w, h;
  double band_top() const { return h * (1 - animal_lyrics::kLineHeight); }
  // The share of the box that lies on the screen. On a screen 1000 wide, a box at x -50, 200 wide
  // and fully inside vertically, gives 150 / 200 = 0.75. Each side is held at 0 separately, since
  // a box off a corner would otherwise multiply two negative lengths into a positive area.
  double visible(const Rect& b) const {
    // An empty or flat box counts as not visible, which also keeps the division below away from
    // zero.
    if (b.empty || b.width <= 0 || b.height <= 0) return 0;
    const double x0 = std::max(b.x, 0.0), x1 = std::min(b.x + b.width, w);
    const double y0 = std::max(b.y, 0.0), y1 = std::min(b.y + b.height, h);
    return std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0) / (b.width * b.height);
  }
  // Goes by the centre alone: a box that dips into the band with its edge does not count, nor does
  // one whose centre is off the screen.
  bool under_lyrics(const Rect& b) const {
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    return cy >= band_top() && cy <= h && cx >= 0 && cx <= w;
  }
};

// The control that covers most of `b`, into `v`.
void cover(FramingVerdict& v, const Rect& b, const std::vector<const Control*>& controls) {
  // The strict comparison keeps the first control on a tie, and leaves covered_by empty when no
  // control covers anything.
  for (const Control* c : controls)
    if (const double share = c->share_of(b); share > v.covered) v.covered = share, v.covered_by = c->name;
}

// A child that stands still: its box on every frame; the band and the controls at the frame it shows now.
FramingVerdict standing(const Screen& screen, DisplayObject& o, const std::vector<const Control*>& controls) {
  // Starts at fully visible and is lowered by the frame loop. The band and the controls are
  // measured here, before the loop moves the clip off its current frame.
  FramingVerdict v{.where = "over its frames", .visible = 1, .under_lyrics = screen.under_lyrics(o.bounds_in(nullptr))};
  cover(v, o.bounds_in(nullptr), controls);
  auto* clip = dynamic_cast<Clip*>(&o);
  if (!clip) {
    v.visible = screen.visible(o.bounds_in(nullptr));
    return v;
  }
  // The loop seeks through every frame of the live clip, so its frame and its playing state are
  // kept and put back afterwards; otherwise measuring would change the scene that is then
  // followed.
  const int shown = clip->current_frame();
  const bool playing = clip->is_playing();
  for (int f = 1; f <= clip->total_frames(); ++f) {
    clip->goto_and_stop(f);
    const double share = screen.visible(clip->bounds_in(nullptr));
    if (share < v.visible) v.visible = share, v.frame = f;
  }
  clip->goto_and_stop(shown);
  if (playing) clip->play();
  return v;
}

// A child that rules move, followed tick by tick.
struct Path {
  std::string child;
  // NAN equals nothing, itself included, so the first sample always counts as a move.
  Point last{NAN, NAN};
  int still = 0;
  std::vector<FramingVerdict> stops;
  FramingVerdict best{.where = "at its best on its way"};

  // Must run once per tick, as the stop is counted in samples. It leaves `covered` at 0: a moving
  // child is judged by which control lies over its centre, not by the share covered.
  void sample(const Screen& screen, const DisplayObject& o, const std::vector<const Control*>& controls) {
    const Rect b = o.bounds_in(nullptr);
    FramingVerdict now{.visible = screen.visible(b), .under_lyrics = screen.under_lyrics(b)};
    const Point centre{b.x + b.width / 2, b.y + b.height / 2};
    for (const Control* c : controls)
      if (now.centre_under.empty() && !b.empty && c->at(centre)) now.centre_under = c->name;
    // A passing place beats a failing one however visible that is; between two of the same kind
    // the more visible wins.
    if (now.ok() > best.ok() || (now.ok() == best.ok() && now.visible > best.visible))
      best.visible = now.visible, best.under_lyrics = now.under_lyrics, best.centre_under = now.centre_under;
    // Where its origin is on the screen: a child that a moving group carries
    // is on its way even when its own position does not change.
    const Point at = o.transform_to(nullptr).apply(Point{0, 0});
    still = at.x == last.x && at.y == last.y ? still + 1 : 0;
    last = at;
    // Equality rather than "at least" records a long rest once. The sample that arrives at a place
    // sets the count to 0, so the thirteenth in a row there makes the stop.
    if (still != kStopTicks) return;
    char where[64];
    // Stillness is judged on the screen, but the text gives the child's own position in its
    // parent. It is rounded, and also serves as the key: a second stop with the same text is
    // dropped.
    std::snprintf(where, sizeof where, "where it stops at (%.0f, %.0f)", o.x(), o.y());
    if (std::none_of(stops.begin(), stops.end(), [&](const FramingVerdict& s) { return s.where == where; }))
      stops.push_back(
          {.where = where, .visible = now.visible, .under_lyrics = now.under_lyrics, .centre_under = now.centre_under});
  }
};

}  // namespace

std::string FramingVerdict::text() const {
  char line[256];
  std::snprintf(line, sizeof line, "scene %d %s %s: %.0f%% visible%s", scene, child.c_str(), where.c_str(),
                visible * 100, under_lyrics ? ", centre under the lyric line" : "");
  std::string out = line;
  if (!centre_under.empty() && centre_under != "lyric line") out += ", centre under the " + centre_under;
  // A share of half a percent or less would print as 0%, so it is left out.
  if (covered > 0.005) {
    std::snprintf(line, sizeof line, ", %.0f%% under the %s", covered * 100, covered_by.c_str());
    out += line;
  }
  if (!ok() && !in_scene.empty) {
    std::snprintf(line, sizeof line, " [in the scene x %.0f..%.0f, y %.0f..%.0f]", in_scene.x, in_scene.right(),
                  in_scene.y, in_scene.bottom());
    out += line;
  }
  if (!ok()) out += "  FAIL";
  if (frame && visible < kMinVisible) out += " (frame " + std::to_string(frame) + ")";
  return out;
}

// Counts the centres of a 24 by 24 grid laid over the box, 576 points in all, so 144 covered
// points give 0.25. Sampling is needed because a control may draw on just part of its own box.
double Control::share_of(const Rect& b) const {
  if (b.empty || b.width <= 0 || b.height <= 0 || b.intersect(box).empty) return 0;
  int in = 0;
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j)
      in += at(Point{b.x + (i + 0.5) * b.width / kSamples, b.y + (j + 0.5) * b.height / kSamples});
  return double(in) / (kSamples * kSamples);
}

// A hidden, masking or fully transparent object rules out everything inside it. Containers ask
// their children; a leaf takes the screen point back into its own units before the hit test.
bool draws_at(const DisplayObject& o, Point p) {
  if (!o.visible() || o.is_mask() || o.alpha() <= 0) return false;
  if (const Container* c = o.as_container()) {
    for (int i = 0; i < c->num_children(); ++i)
      if (draws_at(*c->child_at(i), p)) return true;
    return false;
  }
  return o.hit_local(o.transform_to(nullptr).inverse().apply(p));
}

std::vector<FramingVerdict> check_framing(SceneController& c, const std::shared_ptr<Clip>& root,
                                          const std::function<void()>& tick, const Controls& controls) {
  const Screen screen{c._width, c._height};
  std::vector<FramingVerdict> out;
  c.animalLoad(root, c.key());
  for (int n = 1; n <= 3; ++n) {
    for (int i = 0; i < kMaxWaitTicks && c.scene() != n; ++i) tick();
    if (c.scene() != n) break;
    tick();  // the scene's first frame
    const SceneDef& s = c.def().scenes[n - 1];
    Container* container =
        root->child_by_name(s.container) ? root->child_by_name(s.container)->as_container() : nullptr;
    if (!container) break;
    const std::set<std::string> moved = moved_by_rules(s);
    // Over the first scene the panel is still pulled down as the song starts.
    std::vector<const Control*> over, at_start;
    // These are pointers into `controls`, so its vectors must not change during the run.
    for (const Control& k : controls.always) over.push_back(&k), at_start.push_back(&k);
    if (n == 1)
      for (const Control& k : controls.song_start) at_start.push_back(&k);
    std::vector<Path> paths;
    std::map<std::string, FramingVerdict> arrows;
    std::set<std::string> seen;
    for (const TapDef& t : s.taps) {
      DisplayObject* o = container->find(t.child);
      // Several tap rows may name the same child; the first one found stands for them.
      if (!o || !seen.insert(t.child).second) continue;
      if (inside(moved, t.child)) {
        paths.push_back({.child = t.child});
        continue;
      }
      FramingVerdict v = standing(screen, *o, at_start);
      v.scene = n, v.child = t.child, v.in_scene = o->bounds_in(container);
      out.push_back(v);
    }
    // A scene with an advance tick is followed until the controller leaves it; one without is cut
    // off after kLastSceneTicks. The tick comes last in the body, so the scene's first frame is
    // sampled too.
    for (int i = 0; c.scene() == n && (s.advance_tick || i < kLastSceneTicks); ++i) {
      for (Path& p : paths)
        if (DisplayObject* o = container->find(p.child)) p.sample(screen, *o, over);
      // Each hint arrow must show, clear of the controls in force then, at some time while it bounces.
      const std::vector<const Control*>& now = n == 1 && i < controls.song_start_ticks ? at_start : over;
      for (const std::string& name : s.arrows) {
        if (i >= kArrowTicks) break;
        DisplayObject* o = container->find(name);
        const auto* arrow = dynamic_cast<const Clip*>(o);
        // An arrow on its last frame has finished its bounce, so that frame is not measured.
        if (!o || !o->visible() || o->bounds_in(nullptr).empty ||
            (arrow && arrow->current_frame() == arrow->total_frames()))
          continue;
        FramingVerdict v{
            .scene = n, .child = name, .where = "while it shows", .visible = screen.visible(o->bounds_in(nullptr))};
        cover(v, o->bounds_in(nullptr), now);
        v.in_scene = o->bounds_in(container);
        auto [it, added] = arrows.try_emplace(name, v);
        const FramingVerdict& b = it->second;
        // Keeps the arrow's best moment: passing first, then visible less covered. So 0.95 visible
        // with 0.10 covered (0.85) beats 1.0 with 0.2 (0.8).
        if (!added && (v.ok() > b.ok() || (v.ok() == b.ok() && v.visible - v.covered > b.visible - b.covered)))
          it->second = v;
      }
      tick();
    }
    for (auto& [name, v] : arrows) out.push_back(v);
    for (Path& p : paths) {
      // A child that stopped is reported at each of its stops; the best place on the way stands in
      // when there were none.
      if (p.stops.empty()) p.stops.push_back(p.best);
      for (FramingVerdict& v : p.stops) {
        v.scene = n, v.child = p.child;
        out.push_back(v);
      }
    }
  }
  // The early breaks above land here as well, so the song is taken down even when a scene did not
  // come.
  c.remove_AllStuff();
  return out;
}

std::string WalkerGap::text() const {
  char line[160];
  std::snprintf(line, sizeof line, "scene %d %s: away from the screen %.1f s at most", scene, child.c_str(), longest_s);
  return line;
}

std::vector<WalkerGap> walker_gaps(SceneController& c, const std::shared_ptr<Clip>& root,
                                   const std::function<void()>& tick) {
  const Screen screen{c._width, c._height};
  std::vector<WalkerGap> out;
  c.animalLoad(root, c.key());
  for (int n = 1; n <= 3; ++n) {
    for (int i = 0; i < kMaxWaitTicks && c.scene() != n; ++i) tick();
    if (c.scene() != n) break;
    const SceneDef& s = c.def().scenes[n - 1];
    DisplayObject* container_object = root->child_by_name(s.container);
    Container* container = container_object ? container_object->as_container() : nullptr;
    if (!container) break;
    struct Followed {
      std::string child;
      int away = 0, longest = 0;
    };
    std::vector<Followed> walkers;
    // Follows the clips that rows move themselves, not the children carried inside them.
    for (const std::string& m : moved_by_rules(s))
      if (container->find(m)) walkers.push_back({m});
    for (int i = 0; c.scene() == n && (s.advance_tick || i < kLastSceneTicks); ++i) {
      tick();
      // The tick may have ended the scene, and its container is then no longer the one on show.
      if (c.scene() != n) break;
      for (Followed& w : walkers) {
        const DisplayObject* o = container->find(w.child);
        const bool gone = o && o->visible() && screen.visible(o->bounds_in(nullptr)) == 0;
        // Counts consecutive ticks; a child that is hidden, missing or partly on the screen starts
        // again from 0.
        w.away = gone ? w.away + 1 : 0;
        w.longest = std::max(w.longest, w.away);
      }
    }
    // Ticks become seconds here: at 24 frames a second, 36 ticks read 1.5 s.
    for (const Followed& w : walkers) out.push_back({n, w.child, w.longest / double(Stage::kFrameRate)});
  }
  c.remove_AllStuff();
  return out;
}

}  // namespace lullabo
