// The good-night screen that the bedtime timer leads to: a night sky with the
// ten animals asleep and a slow hummed lullaby whose level falls to silence
// over a minute while the screen dims; then the device may sleep. A tap
// anywhere gives only a soft twinkle where it lands; the help button opens
// the parental gate, and the right answer leads home.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_object.h"
#include "platform/event_loop.h"
#include "platform/lifetime.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace lullabo {

class LullaboDocClassAndroid;

class GoodNightScreen {
 public:
  static constexpr const char* kSkySymbol = "GoodNightSky";
  static constexpr const char* kAnimalsSymbol = "GoodNightAnimals";
  static constexpr const char* kTwinkleSymbol = "GoodNightTwinkle";
  static constexpr const char* kLullaby = "GoodNight";              // a library sound
  static constexpr const char* kTwinkleSound = "GoodNightTwinkle";  // a library sound
  static constexpr double kAnimalsWidth = 0.94;                     // of the screen, at most
  static constexpr double kAnimalsHeight = 0.5;                     // of the screen, at most
  static constexpr double kAnimalsBottom = 0.97;                    // of the screen height
  static constexpr double kGateHeight = 0.07;                       // the help button, as on the home screen
  static constexpr double kFadeMs = 60'000;
  static constexpr double kFadeStepMs = 250;
  static constexpr double kDimmest = 0.75;  // the dimmer's opacity at the end of the fade
  static constexpr std::uint32_t kDimColor = 0x05060F;
  static constexpr double kTwinkleMs = 1200;
  static constexpr double kTwinkleHeight = 0.12;  // of the screen height
  static constexpr int kLullabyPasses = 100;      // longer than the fade, by far

  explicit GoodNightScreen(LullaboDocClassAndroid& app) : app_(app) {}
  ~GoodNightScreen();

  void setGoodNight();
  void leave();
  void twinkle();
  // The lullaby's level and the dimmer's opacity now.
  double level() const { return lullaby_ ? lullaby_->volume() : 0; }
  double dimness() const;
  bool asleep() const { return asleep_; }
  bool showing() const { return sky_ != nullptr; }
  // The screen's parts as they are laid out, for its art to be made before it shows.
  std::vector<std::pair<std::string, std::function<void(DisplayObject&)>>> parts();

  DisplayPtr sky_, animals_, gateBtn;
  std::shared_ptr<Sprite> tapLayer, dimmer;

 private:
  void fade_step();
  void lay_out_sky(DisplayObject& sky);
  void lay_out_animals(DisplayObject& animals);
  void lay_out_gate(DisplayObject& gate);

  LullaboDocClassAndroid& app_;
  ChannelPtr lullaby_;
  SoundPtr twinkle_sound_;
  Micros started_ = 0;
  bool asleep_ = false;
  TimerId fade_;
  PointerWatch presses_;
  Point last_press_{};
  struct Twinkle {
    DisplayPtr star;
    TimerId end;
  };
  std::vector<std::shared_ptr<Twinkle>> twinkles_;
  Lifetime lifetime_;
};

}  // namespace lullabo
