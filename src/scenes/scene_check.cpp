/*
 * Walks an animal's scene tables as plain data, without playing anything, and collects the names,
 * indexes and frame numbers they mention. Each row gets its own Refs, which for_each_row fills and
 * hands to a callback with the row's name. From there the two public functions part: requirements
 * merges the clips of the rows into one list per scene, while table_faults looks each reference up
 * in the scene's lists and the animal's state and words a line for what it can't find.
 */
#include "scenes/scene_check.h"

#include <algorithm>
#include <functional>
#include <set>

namespace lullabo {
namespace {

// What one row refers to.
struct Refs {
  std::vector<Requirement> clips;
  std::vector<std::string> values, handlers, attached, watchers;
  // Sounds count from 1 and cues from 0, so the two are range-checked differently.
  std::vector<int> sounds, cues;
  std::vector<std::string> misplaced;  // steps that have no meaning where they stand

  void clip(const std::string& path, int frames = 1) {
    if (path.empty()) return;  // the container itself
    // A path is held once, with the largest count asked of it: 5 and then 3 leaves 5. Counts under
    // 1 become 1, so kLastFrame (-1) asks only that the clip exists.
    auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& e) { return e.clip == path; });
    if (it == clips.end()) clips.push_back({path, std::max(frames, 1)});
    else it->min_frames = std::max(it->min_frames, frames);
  }
  // `frames`: the frame a frame term is compared with or sent to.
  void expr(const Expr& e, int frames = 1) {
    for (const Quantity& q : e.terms) {
      if (q.kind == Quantity::Kind::kValue) values.push_back(q.name);
      else if (q.kind == Quantity::Kind::kFrame) clip(q.name, frames);
      else if (q.kind != Quantity::Kind::kScreenWidth && q.kind != Quantity::Kind::kScreenHeight) clip(q.name);
    }
  }
  void cond(const Cond& c) {
    if (c.kind == Cond::Kind::kShows) {
      // The list of frames must not be empty, since the largest is dereferenced; {3, 7,
      // kLastFrame} asks for 7 frames.
      clip(c.clip, *std::max_element(c.frames.begin(), c.frames.end()));
    } else if (c.kind == Cond::Kind::kCompare) {
      // Each side is read against the other's constant: frame_of(a) at least 12 asks for 12 frames
      // of a. Terms on the other side add nothing to that number.
      expr(c.left, int(c.right.constant));
      expr(c.right, int(c.left.constant));
    }
  }
  void act(const Act& a) {
    using K = Act::Kind;
    switch (a.kind) {
      case K::kSet:
      // The target here is a state name, not a path, so this returns before the shared
      // clip(a.target) below.
      case K::kAdd: values.push_back(a.target), expr(*a.a); return;
      case K::kArm:
      case K::kDisarm: watchers.push_back(a.target); return;
      // Recorded twice: as a handler it must have a tap row, and as attached it satisfies the test
      // for taps that are never put on.
      case K::kAttach: attached.push_back(a.target), handlers.push_back(a.target); return;
      case K::kDetach: handlers.push_back(a.target); return;
      case K::kSound: sounds.push_back(a.sound), clip(a.target); return;
      case K::kGotoPlay:
      case K::kGotoStop: clip(a.target, int(a.a->constant)), expr(*a.a); return;
      case K::kMask: clip(a.other); break;
      default: break;
    }
    clip(a.target);
    if (a.a) expr(*a.a);
    if (a.b) expr(*a.b);
  }
  // Rules and own steps return early because they may stand in any list; the other kinds are
  // reported as misplaced outside the frame check.
  void step(const Step& s, bool in_check) {
    switch (s.kind) {
      case Step::Kind::kRules:
        for (const Rule& r : s.rules) {
          for (const Cond& c : r.when) cond(c);
          for (const Act& a : r.then) act(a);
        }
        return;
      case Step::Kind::kOwn: return;
      case Step::Kind::kRest: clip(s.name); break;
      case Step::Kind::kCue: cues.push_back(s.index); break;
      default: break;
    }
    if (!in_check) misplaced.push_back("a frame-check step");
  }
  void cue(const CueDef& c) {
    for (const std::string& t : c.tested) clip(t, *std::max_element(c.frames.begin(), c.frames.end()));
    clip(c.given);
    sounds.push_back(c.sound);
    for (const Cond& k : c.or_when) cond(k);
    for (const Cond& k : c.only_if) cond(k);
  }
};

// Every row of a scene with its name, in table order.
void for_each_row(const SceneDef& s, const std::function<void(const std::string&, const Refs&)>& f) {
  auto steps = [&](const std::string& where, const std::vector<Step>& list, bool in_check) {
    for (size_t i = 0; i < list.size(); ++i) {
      Refs r;
      r.step(list[i], in_check);
      f(where + " step " + std::to_string(i + 1), r);
    }
  };
  steps("entry", s.enter, false);
  for (const TapDef& t : s.taps) {
    Refs r;
    r.clip(t.child);
    for (const std::string& p : t.plays) r.clip(p);
    for (const Step& st : t.then) r.step(st, false);
    f("tap " + t.child, r);
  }
  for (size_t i = 0; i < s.cues.size(); ++i) {
    Refs r;
    r.cue(s.cues[i]);
    f("cue " + std::to_string(i + 1), r);
  }
  steps("check", s.check, true);
  for (const Watcher& w : s.watchers) steps("watcher " + w.name, w.steps, false);
}

// The clips that rule rows are allowed to name. Rules add nothing here themselves, so a clip that
// only a rule uses must be declared in `needs`.
std::set<std::string> listed_clips(const SceneDef& s) {
  std::set<std::string> out;
  for (const auto* list : {&s.arrows, &s.rewind, &s.stopped, &s.running, &s.markers, &s.rests})
    out.insert(list->begin(), list->end());
  for (const TapDef& t : s.taps) {
    out.insert(t.child);
    out.insert(t.plays.begin(), t.plays.end());
  }
  for (const CueDef& c : s.cues) {
    out.insert(c.tested.begin(), c.tested.end());
    if (!c.given.empty()) out.insert(c.given);
  }
  for (const Step& st : s.check)
    if (st.kind == Step::Kind::kRest) out.insert(st.name);
  for (const Requirement& r : s.needs) out.insert(r.clip);
  return out;
}

}  // namespace

std::vector<Requirement> requirements(const SceneDef& s) {
  Refs all;
  for (const auto* list : {&s.arrows, &s.rewind, &s.stopped, &s.running, &s.markers, &s.rests})
    for (const std::string& c : *list) all.clip(c);
  for (const Requirement& r : s.needs) all.clip(r.clip, r.min_frames);
  for_each_row(s, [&](const std::string&, const Refs& r) {
    for (const Requirement& c : r.clips) all.clip(c.clip, c.min_frames);
  });
  return all.clips;
}

std::vector<std::string> table_faults(const AnimalDef& animal) {
  std::vector<std::string> out;
  for (int n = 1; n <= 3; ++n) {
    const SceneDef& s = animal.scenes[n - 1];
    const std::string scene = animal.key + " scene " + std::to_string(n) + " ";
    const std::set<std::string> clips = listed_clips(s);
    std::set<std::string> attached;
    // The controller goes through `rests` only when `check` is empty, so with both filled the
    // rests would never run.
    if (!s.check.empty() && !s.rests.empty())
      out.push_back(scene + "rests: the check gives its own order, so its rests go in it as Step::rest");
    for_each_row(s, [&](const std::string& row, const Refs& r) {
      auto fault = [&](const std::string& what) { out.push_back(scene + row + ": " + what); };
      for (const std::string& v : r.values)
        if (std::find(animal.state.begin(), animal.state.end(), v) == animal.state.end())
          fault("unknown flag or value " + v);
      for (const std::string& h : r.handlers)
        if (std::find_if(s.taps.begin(), s.taps.end(), [&](const auto& e) { return e.child == h; }) == s.taps.end())
          fault("no tap handler on " + h);
      for (const std::string& w : r.watchers)
        if (std::find_if(s.watchers.begin(), s.watchers.end(), [&](const auto& e) { return e.name == w; }) ==
            s.watchers.end())
          fault("unknown watcher " + w);
      for (int k : r.sounds)
        if (k < 1 || k > int(s.sounds.size())) fault("sound " + std::to_string(k) + " is not in the list");
      // The index is printed plus one to match the row names: index 5 in a table of five reads as
      // cue 6.
      for (int k : r.cues)
        if (k < 0 || k >= int(s.cues.size())) fault("cue " + std::to_string(k + 1) + " is not in the table");
      for (const Requirement& c : r.clips)
        if (!clips.contains(c.clip)) fault("clip " + c.clip + " is in no table of the scene");
      for (const std::string& m : r.misplaced) fault(m + " cannot run here");
      attached.insert(r.attached.begin(), r.attached.end());
    });
    // Runs after the walk because any row of the scene, a watcher's included, may attach the tap.
    // Conditions aren't weighed: an attach under a rule counts even if the rule never holds.
    for (const TapDef& t : s.taps)
      if (!t.at_entry && !attached.contains(t.child)) out.push_back(scene + "tap " + t.child + ": nothing attaches it");
  }
  return out;
}

}  // namespace lullabo
