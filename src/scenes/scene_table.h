// An animal's scenes as data: for each of its three scenes the container, its
// layout, the advance tick, the hint arrows, the sound list, the clips set at
// entry, the tap table, the cue table, the resting rules, and the animal's own
// rules as rows (scene_rules.h) in the order of the frame check's steps. Names
// are paths relative to the scene's container.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scenes/scene_rules.h"

namespace lullabo {

class Container;

// One scaling followed by up to two position formulas (W, H the screen; w, h
// the container after scaling). A coordinate without a formula keeps the
// value the scene file gives the container.
struct AspectRule {
  enum class Scale { kHeight, kWidth };
  enum class X { kKeep, kEdge, kHalfMinusHalfWidthTimes, kHalfTimesMinusHalfWidth };
  enum class Y { kKeep, kEdge, kCentre };
  Scale scale = Scale::kHeight;
  double factor = 1;
  X x = X::kKeep;
  double x_factor = 0;
  Y y = Y::kKeep;
  double y_factor = 0;

  AspectRule x_edge(double c) const { return with_x(X::kEdge, c); }                           // x = (W − w) × c
  AspectRule x_half_minus(double k) const { return with_x(X::kHalfMinusHalfWidthTimes, k); }  // x = W/2 − (w/2) × k
  AspectRule x_half_times(double k) const { return with_x(X::kHalfTimesMinusHalfWidth, k); }  // x = (W/2) × k − w/2
  AspectRule y_edge(double c) const {
    AspectRule r = *this;
    r.y = Y::kEdge, r.y_factor = c;
    return r;
  }  // y = (H − h) × c
  AspectRule y_centre() const {
    AspectRule r = *this;
    r.y = Y::kCentre;
    return r;
  }  // y = H/2 − h/2

 private:
  AspectRule with_x(X form, double k) const {
    AspectRule r = *this;
    r.x = form, r.x_factor = k;
    return r;
  }
};

inline AspectRule height(double f) { return {AspectRule::Scale::kHeight, f}; }
inline AspectRule width(double f) { return {AspectRule::Scale::kWidth, f}; }

// Narrow screens (W / H up to 1.5, included) take the first rule, wider ones the second.
struct AspectLayout {
  AspectRule narrow, wide;
};
// At any aspect: height × f; if then narrower than the screen, width × g; centred.
struct FillLayout {
  double height_factor = 1;
  double width_factor = 1;
};
using SceneLayout = std::variant<AspectLayout, FillLayout>;

inline AspectLayout aspect(AspectRule narrow, AspectRule wide) { return {narrow, wide}; }
inline FillLayout fill(double f, double g) { return {f, g}; }

struct Step;

// What a tap on a child does: the `plays` clips play from where they stand,
// then the steps of `then` run (rules and actions, on the scene the handler
// was attached in). Without either, the tapped child plays.
struct TapDef {
  std::string child;
  std::vector<std::string> plays;
  std::string handler;  // handlers that share a name are one handler; default sc<N>_<child>_fn
  std::vector<Step> then;
  bool at_entry = true;  // false: the animal's rules attach it later
};

// When any tested clip shows one of the frames (or any condition of `or_when`
// holds), and every condition of `only_if` holds, sound `sound` plays for the
// given clip (the first tested clip unless named), `times` passes in a row.
struct CueDef {
  std::vector<std::string> tested;
  std::vector<int> frames;
  int sound = 1;
  std::string given;
  int times = 1;
  std::vector<Cond> or_when;
  std::vector<Cond> only_if;
};

// One step of a frame check, a scene entry, a tap or a watcher, in the order
// the animal gives them. An action or a rule is a step of its own.
struct Step {
  enum class Kind { kArrows, kCues, kCue, kRest, kRules, kOwn, kAdvance };
  Kind kind;
  int index = 0;                               // kCue: the cue's place in the cue table, from 0
  std::string name;                            // kRest: the clip; kOwn: what the rule does, for the table check
  std::vector<Rule> rules;                     // kRules: the first whose conditions hold runs
  std::function<void(Container& scene)> rule;  // kOwn

  Step(Act a) : kind(Kind::kRules), rules{otherwise({std::move(a)})} {}  // NOLINT: an action is a step
  Step(Rule r) : kind(Kind::kRules), rules{std::move(r)} {}              // NOLINT: so is a rule

  static Step arrows() { return Step(Kind::kArrows); }
  static Step cues() { return Step(Kind::kCues); }
  static Step cue(int i) {
    Step s(Kind::kCue);
    s.index = i;
    return s;
  }
  static Step rest(std::string clip) {
    Step s(Kind::kRest);
    s.name = std::move(clip);
    return s;
  }
  static Step first_of(std::vector<Rule> rules) {
    Step s(Kind::kRules);
    s.rules = std::move(rules);
    return s;
  }
  // C++ for what no row can say; it gets the scene it runs in.
  static Step own(std::string what, std::function<void(Container& scene)> rule) {
    Step s(Kind::kOwn);
    s.name = std::move(what), s.rule = std::move(rule);
    return s;
  }
  static Step advance() { return Step(Kind::kAdvance); }
  // A walker's start over: at its own line, which compares the screen's size
  // with the container's units; on a screen wider than 16:10, where that line
  // lies far beyond the visible edge, as soon as the walker is wholly past
  // that edge too, so it is never long away.
  static Step wrap(Cond line, const std::string& walker, Cond::Side side, const std::vector<Act>& start_over) {
    return first_of({when(std::move(line), start_over), when({beyond_16x10(), off_screen(walker, side)}, start_over)});
  }

 private:
  explicit Step(Kind k) : kind(k) {}
};

// Steps that run on every tick of the scene while armed, after its frame check.
struct Watcher {
  std::string name;
  std::vector<Step> steps;
};

// A child and the frames an animal's rules need of it.
struct Requirement {
  std::string clip;
  int min_frames = 1;
};

struct SceneDef {
  std::string container;
  SceneLayout layout;
  std::optional<int> advance_tick;  // none for the last scene
  std::vector<std::string> arrows;
  std::vector<std::string> sounds;
  std::vector<std::string> rewind;   // go to frame 1 and stop at entry
  std::vector<std::string> stopped;  // stop where they stand at entry
  std::vector<std::string> running;  // left running as the scene file starts them, named for the rules
  std::vector<std::string> markers;  // invisible markers, hidden at entry
  std::vector<Step> enter;           // the animal's own preparation at entry
  std::vector<TapDef> taps;
  std::vector<CueDef> cues;
  std::vector<std::string> rests;  // the common resting rule, in this order
  // The frame check's steps; empty means the common order: arrows, cues,
  // rests, then the advance.
  std::vector<Step> check;
  std::vector<Watcher> watchers;
  std::vector<Requirement> needs;  // what `Step::own` rules rely on beyond the rows
};

// arrows(1, 5) is {"arrow1", ..., "arrow5"}.
std::vector<std::string> arrows(int first, int last);

struct AnimalDef {
  std::string key;
  std::vector<std::string> state;  // flags and saved numbers, all 0 at construction and at animalLoad
  SceneDef scenes[3];
};

}  // namespace lullabo
