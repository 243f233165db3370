// An animal's scenes as data: for each of its three scenes the container, its
// layout, the advance tick, the hint arrows, the sound list, the clips set at
// entry, the tap table, the cue table, the resting rules and the order of the
// frame check's steps. Names are paths relative to the scene's container.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lullabo {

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

  AspectRule x_edge(double c) const { return with_x(X::kEdge, c); }                              // x = (W − w) × c
  AspectRule x_half_minus(double k) const { return with_x(X::kHalfMinusHalfWidthTimes, k); }     // x = W/2 − (w/2) × k
  AspectRule x_half_times(double k) const { return with_x(X::kHalfTimesMinusHalfWidth, k); }     // x = (W/2) × k − w/2
  AspectRule y_edge(double c) const { AspectRule r = *this; r.y = Y::kEdge, r.y_factor = c; return r; }  // y = (H − h) × c
  AspectRule y_centre() const { AspectRule r = *this; r.y = Y::kCentre; return r; }              // y = H/2 − h/2

 private:
  AspectRule with_x(X form, double k) const { AspectRule r = *this; r.x = form, r.x_factor = k; return r; }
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

// What a tap on a child does. The common effect lets clips play from where
// they stand; an animal's own effect runs instead when given.
struct TapDef {
  std::string child;
  std::vector<std::string> plays;  // default: the tapped child itself
  std::string handler;             // handlers that share a name are one handler; default sc<N>_<child>_fn
  std::function<void()> effect;    // an animal's own effect
  bool at_entry = true;            // false: the animal's rules attach it later
};

// When any tested clip shows one of the frames, sound `sound` plays for the
// given clip (the first tested clip unless named), `times` passes in a row.
struct CueDef {
  std::vector<std::string> tested;
  std::vector<int> frames;
  int sound = 1;
  std::string given;
  int times = 1;
};

// One step of a frame check, in the order the animal gives them.
struct Step {
  enum class Kind { kArrows, kCues, kCue, kRest, kRule, kAdvance };
  Kind kind;
  int index = 0;          // kCue: the cue's place in the cue table, from 0
  std::string clip;       // kRest
  std::function<void()> rule;

  static Step arrows() { return {Kind::kArrows}; }
  static Step cues() { return {Kind::kCues}; }
  static Step cue(int i) { return {Kind::kCue, i}; }
  static Step rest(std::string clip) { return {Kind::kRest, 0, std::move(clip)}; }
  static Step own(std::function<void()> rule) { return {Kind::kRule, 0, {}, std::move(rule)}; }
  static Step advance() { return {Kind::kAdvance}; }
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
  std::vector<TapDef> taps;
  std::vector<CueDef> cues;
  std::vector<std::string> rests;    // the common resting rule, in this order
  std::function<void()> prepare;     // the animal's own preparation at entry
  // The frame check's steps; empty means the common order: arrows, cues,
  // rests, then the advance.
  std::vector<Step> check;
  std::vector<Requirement> needs;    // what the animal's own rules rely on beyond the tables
};

// arrows(1, 5) is {"arrow1", ..., "arrow5"}.
std::vector<std::string> arrows(int first, int last);

struct AnimalDef {
  std::string key;
  SceneDef scenes[3];
};

}  // namespace lullabo
