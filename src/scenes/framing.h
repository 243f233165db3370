// Whether an animal's scenes are composed for a screen: where each tappable
// child lies on it, as the layout rule and the animal's own rows place it. A
// child that no rule moves is looked at over all its frames; one that rules
// move, at the places where it stops, or else at the best place on its way.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenes/scene_controller.h"

namespace lullabo {

struct FramingVerdict {
  static constexpr double kMinVisible = 0.9;  // of a tappable child's box on the screen

  int scene = 0;
  std::string child;
  std::string where;          // "over its frames", "where it stops at (x, y)", "at its best on its way"
  double visible = 0;         // the least share of its box on the screen there, 0 to 1
  bool under_lyrics = false;  // the lyric band covers its centre
  int frame = 0;              // the frame with the least share (children that stand still)

  bool ok() const { return visible >= kMinVisible && !under_lyrics; }
  std::string text() const;   // one line: scene, child, share, band, verdict
};

// Starts the controller on `root` (on the stage) and follows its three
// scenes, `tick` moving the clock one frame on.
std::vector<FramingVerdict> check_framing(SceneController& c, const std::shared_ptr<Clip>& root,
                                          const std::function<void()>& tick);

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
