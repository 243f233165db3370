// The words an animal's own rules are written in: numbers read from the scene
// (positions, sizes, frames, the screen, the animal's state), conditions on
// them, and actions on the scene's clips and the animal's state. Rows of these
// are data that the scene controller interprets, like the tables; paths are
// relative to the scene's container, and "" (kWholeScene) is the container.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lullabo {

inline const std::string kWholeScene;  // the scene's container itself, as a path
constexpr int kLastFrame = -1;         // in a list of frames: the clip's last one

// One number the scene shows now, times a factor.
struct Quantity {
  enum class Kind { kX, kY, kWidth, kHeight, kFrame, kScreenWidth, kScreenHeight, kValue };
  Kind kind;
  std::string name;  // a clip's path, or a state value's name
  double factor = 1;
};

// A constant plus a sum of quantities: marker x + 1.19 × width, −W / 2 − 100.
struct Expr {
  double constant = 0;
  std::vector<Quantity> terms;

  Expr(double c = 0) : constant(c) {}  // NOLINT: a plain number is an expression
  Expr(Quantity q) : terms{std::move(q)} {}
};

Expr operator+(Expr a, const Expr& b);
Expr operator-(Expr a, const Expr& b);
Expr operator-(Expr a);
Expr operator*(double k, Expr a);
Expr operator*(Expr a, double k);
Expr operator/(Expr a, double k);

// Positions and sizes are in the container's coordinates.
inline Expr x_of(std::string clip) { return Quantity{Quantity::Kind::kX, std::move(clip)}; }
inline Expr y_of(std::string clip) { return Quantity{Quantity::Kind::kY, std::move(clip)}; }
inline Expr width_of(std::string clip) { return Quantity{Quantity::Kind::kWidth, std::move(clip)}; }
inline Expr height_of(std::string clip) { return Quantity{Quantity::Kind::kHeight, std::move(clip)}; }
inline Expr frame_of(std::string clip) { return Quantity{Quantity::Kind::kFrame, std::move(clip)}; }
inline Expr screen_width() { return Quantity{Quantity::Kind::kScreenWidth}; }
inline Expr screen_height() { return Quantity{Quantity::Kind::kScreenHeight}; }
// A flag, counter or saved number of the animal's state (false is 0, true is 1).
inline Expr value(std::string name) { return Quantity{Quantity::Kind::kValue, std::move(name)}; }

struct Cond {
  enum class Kind { kShows, kCompare, kNarrow, kWide, kBeyond16x10, kOffScreen };
  enum class Side { kLeft, kRight, kTop, kBottom };
  enum class Cmp { kLess, kAtMost, kEqual, kNotEqual, kAtLeast, kMore };
  Kind kind;
  std::string clip;         // kShows
  std::vector<int> frames;  // kShows: any of these (kLastFrame for the last)
  Expr left, right;         // kCompare: left cmp right
  Cmp cmp = Cmp::kEqual;
  Side side = Side::kLeft;  // kOffScreen
};

inline Cond shows(std::string clip, std::vector<int> frames) {
  return {Cond::Kind::kShows, std::move(clip), std::move(frames)};
}
inline Cond shows(std::string clip, int frame) { return shows(std::move(clip), std::vector<int>{frame}); }
inline Cond shows_last(std::string clip) { return shows(std::move(clip), kLastFrame); }
inline Cond compare(Expr a, Cond::Cmp cmp, Expr b) {
  return {Cond::Kind::kCompare, {}, {}, std::move(a), std::move(b), cmp};
}
inline Cond below(Expr a, Expr b) { return compare(std::move(a), Cond::Cmp::kLess, std::move(b)); }
inline Cond at_most(Expr a, Expr b) { return compare(std::move(a), Cond::Cmp::kAtMost, std::move(b)); }
inline Cond equals(Expr a, Expr b) { return compare(std::move(a), Cond::Cmp::kEqual, std::move(b)); }
inline Cond at_least(Expr a, Expr b) { return compare(std::move(a), Cond::Cmp::kAtLeast, std::move(b)); }
inline Cond above(Expr a, Expr b) { return compare(std::move(a), Cond::Cmp::kMore, std::move(b)); }
inline Cond frame_below(std::string clip, int n) { return below(frame_of(std::move(clip)), n); }
inline Cond frame_from(std::string clip, int n) { return at_least(frame_of(std::move(clip)), n); }
inline Cond is(std::string flag) { return compare(value(std::move(flag)), Cond::Cmp::kNotEqual, 0); }
inline Cond is_not(std::string flag) { return equals(value(std::move(flag)), 0); }
// The aspect rule's two cases: W / H up to 1.5 (included), and wider.
inline Cond narrow() { return {Cond::Kind::kNarrow}; }
inline Cond wide() { return {Cond::Kind::kWide}; }
// Screens wider than 16:10 (a phone's 16:9 to 19.5:9 and beyond).
inline Cond beyond_16x10() { return {Cond::Kind::kBeyond16x10}; }
// No part of the clip lies on the screen, and it is past the screen's edge on that side.
inline Cond off_screen(std::string clip, Cond::Side side) {
  Cond c{Cond::Kind::kOffScreen, std::move(clip)};
  c.side = side;
  return c;
}

struct Act {
  enum class Kind {
    kPlay,
    kStop,
    kGotoPlay,
    kGotoStop,
    kShow,
    kHide,
    kEnable,
    kSet,
    kAdd,
    kAttach,
    kDetach,
    kPlace,
    kSize,
    kSound,
    kArm,
    kDisarm,
    kMask
  };
  Kind kind;
  std::string target;        // a clip's path; a state name (kSet, kAdd); a watcher (kArm, kDisarm)
  std::string other;         // kMask: the mask's path
  std::optional<Expr> a, b;  // the frame (kGoto*); the value (kSet, kAdd); x, y (kPlace); w, h (kSize)
  int sound = 0, times = 1;  // kSound
};

inline Act play(std::string clip) { return {Act::Kind::kPlay, std::move(clip)}; }
inline Act stop(std::string clip) { return {Act::Kind::kStop, std::move(clip)}; }
inline Act go_play(std::string clip, Expr frame) {
  return {Act::Kind::kGotoPlay, std::move(clip), {}, std::move(frame)};
}
inline Act go_stop(std::string clip, Expr frame) {
  return {Act::Kind::kGotoStop, std::move(clip), {}, std::move(frame)};
}
inline Act show(std::string clip) { return {Act::Kind::kShow, std::move(clip)}; }
inline Act hide(std::string clip) { return {Act::Kind::kHide, std::move(clip)}; }
// Tappable again (mouse-enabled); only the tap-sound bank makes a clip not tappable.
inline Act enable(std::string clip) { return {Act::Kind::kEnable, std::move(clip)}; }
inline Act set(std::string name, Expr v = 1) { return {Act::Kind::kSet, std::move(name), {}, std::move(v)}; }
inline Act clear(std::string name) { return set(std::move(name), 0); }
inline Act add(std::string name, Expr step) { return {Act::Kind::kAdd, std::move(name), {}, std::move(step)}; }
// The tap row of `child` in this scene: its handler goes on (again) or comes off.
inline Act attach(std::string child) { return {Act::Kind::kAttach, std::move(child)}; }
inline Act detach(std::string child) { return {Act::Kind::kDetach, std::move(child)}; }
// Either coordinate may be left as it stands.
inline Act place(std::string clip, std::optional<Expr> x, std::optional<Expr> y) {
  return {Act::Kind::kPlace, std::move(clip), {}, std::move(x), std::move(y)};
}
inline Act place_x(std::string clip, Expr x) { return place(std::move(clip), std::move(x), std::nullopt); }
inline Act place_y(std::string clip, Expr y) { return place(std::move(clip), std::nullopt, std::move(y)); }
inline Act place_at(std::string clip, const std::string& marker) {
  return place(std::move(clip), x_of(marker), y_of(marker));
}
Act move(const std::string& clip, double dx, double dy);
// Width and height set directly (the proportions may change).
inline Act size(std::string clip, Expr w, Expr h) {
  return {Act::Kind::kSize, std::move(clip), {}, std::move(w), std::move(h)};
}
Act grow(const std::string& clip, double dw, double dh);
// The bank plays sound `index` of the scene's list for `clip`, which ignores taps until it ends.
inline Act sound(std::string clip, int index, int times = 1) {
  Act a{Act::Kind::kSound, std::move(clip)};
  a.sound = index, a.times = times;
  return a;
}
inline Act arm(std::string watcher) { return {Act::Kind::kArm, std::move(watcher)}; }
inline Act disarm(std::string watcher) { return {Act::Kind::kDisarm, std::move(watcher)}; }
inline Act mask(std::string clip, std::string mask_clip) {
  return {Act::Kind::kMask, std::move(clip), std::move(mask_clip)};
}

// When every condition holds (none: always), the actions run in order; each
// sees what the ones before it did.
struct Rule {
  std::vector<Cond> when;
  std::vector<Act> then;
};

inline Rule when(std::vector<Cond> conds, std::vector<Act> acts) { return {std::move(conds), std::move(acts)}; }
inline Rule when(Cond c, std::vector<Act> acts) { return {{std::move(c)}, std::move(acts)}; }
inline Rule otherwise(std::vector<Act> acts) { return {{}, std::move(acts)}; }

}  // namespace lullabo
