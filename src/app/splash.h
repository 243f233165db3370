// The splash: on the night-sky background the maker's logo fades in while the
// home music begins, then the animated title plays once with its music, and
// the app goes on to the home screen when the title shows its last frame.
// Taps do nothing here.
#pragma once

#include <memory>

#include "platform/clip.h"
#include "platform/motion.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace lullabo {

class LullaboDocClassAndroid;

class Splash {
 public:
  static constexpr double kFadeSeconds = 2;
  static constexpr double kWideAspect = 1.5;  // from this aspect on, the wide rules apply
  static constexpr double kLogoWidthNarrow = 0.7;
  static constexpr double kLogoWidthWide = 0.5;
  static constexpr double kTitleWidthNarrow = 0.7;
  static constexpr double kTitleHeightWide = 0.6;
  static constexpr double kTitleOffset = 0.05;  // right of and below the centre, of the screen
  static constexpr int kTitleMusicFrame = 2;

  explicit Splash(LullaboDocClassAndroid& app) : app_(app) {}

  void setMainScreen();
  void quillmoorTweenFinish();
  void mainEnterFrame();
  void removeMainScreen();

 private:
  LullaboDocClassAndroid& app_;
  DisplayPtr logo_;
  std::shared_ptr<Clip> title_;
  std::shared_ptr<Motion> fade_;
  FrameListener enter_frame_;
  ChannelPtr title_music_;
};

}  // namespace lullabo
