// Whether an animal's scenes are composed for a screen: where each tappable
// child lies on it, as the layout rule and the animal's own rows place it, and
// how much of it the app's controls cover. A child that no rule moves is
// looked at over all its frames (and the controls at the frame it rests on);
// one that rules move, at the places where it stops, or else at the best place
// on its way. Each hint arrow must show clear of the controls at some time
// while it bounces at the scene's start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "scenes/scene_controller.h"

namespace lullabo {

// Something the app lays over a scene: the home and pause buttons, the
// picker's tab or its panel, the lyric line.
struct Control {
  std::string name;
  Rect box;                           // where it lies on the screen
  std::function<bool(Point)> covers;  // whether it draws at a screen point of its box (all of it if empty)
  std::shared_ptr<const void> holds;  // what `covers` looks at
  bool at(Point p) const { return box.contains(p) && (!covers || covers(p)); }
  // The share of `b` that it covers, 0 to 1.
  double share_of(const Rect& b) const;
};

// The controls over the scenes, and those over the first scene as a song
// starts: the picker's panel pulled down, the buttons lowered with it.
struct Controls {
  std::vector<Control> always;
  std::vector<Control> song_start;
  int song_start_ticks = 0;  // how long the panel stays down
};

struct FramingVerdict {
  static constexpr double kMinVisible = 0.9;  // of a tappable child's box on the screen
  static constexpr double kMaxCovered = 0.2;  // of a child at rest, under any one control

  int scene = 0;
  std::string child;
  std::string where;   // "over its frames", "where it stops at (x, y)", "at its best on its way", "while it shows"
  double visible = 0;  // the least share of its box on the screen there, 0 to 1
  bool under_lyrics = false;  // the lyric band covers its centre
  std::string centre_under;   // the control over its centre, if any (children that rules move)
  double covered = 0;         // the most of its box one control covers (children at rest, arrows)
  std::string covered_by;     // that control
  int frame = 0;              // the frame with the least share (children that stand still)
  Rect in_scene;              // its box in the scene's own units, shown with a failure (children at rest, arrows)

  bool ok() const { return visible >= kMinVisible && !under_lyrics && centre_under.empty() && covered <= kMaxCovered; }
  std::string text() const;  // one line: scene, child, share, controls, verdict
};

// Starts the controller on `root` (on the stage) and follows its three
// scenes, `tick` moving the clock one frame on.
std::vector<FramingVerdict> check_framing(SceneController& c, const std::shared_ptr<Clip>& root,
                                          const std::function<void()>& tick, const Controls& controls = {});

// Whether `o` (or anything in it) draws at the screen point `p`, as taps see it.
bool draws_at(const DisplayObject& o, Point p);

// How long a child that rules move (a walker) is away from the screen at a
// time: shown, yet no part of it on the screen, while its scene is on show.
struct WalkerGap {
  int scene = 0;
  std::string child;
  double longest_s = 0;  // the longest time away, a stretch the scene ended in included
  std::string text() const;
};

// Follows the three scenes as check_framing does, untapped.
std::vector<WalkerGap> walker_gaps(SceneController& c, const std::shared_ptr<Clip>& root,
                                   const std::function<void()>& tick);

}  // namespace lullabo
