// The home screen: the title, ten animal buttons that each open the player
// at their song, and a help button for parents. The home music loops under it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_object.h"
#include "platform/sound.h"
#include "screen/song_list.h"

namespace lullabo {

class LullaboDocClassAndroid;

class HomeScreen {
 public:
  static constexpr double kLogoHeight = 0.15;
  static constexpr double kLogoY = 0.12;
  static constexpr double kButtonsWidth = 0.95;
  static constexpr double kButtonsDrop = 0.1;  // of the group's own height, below the middle
  static constexpr double kHelpHeight = 0.07;

  explicit HomeScreen(LullaboDocClassAndroid& app) : app_(app) {}

  void setHomeScreen();
  void removeHomeScreen();
  void addAnimalButton();
  void removeAnimalButton();
  void animationSongsLoad(const TapEvent& event);
  void animInsComp();
  // Starts the home music from its beginning; it loops until all sound stops.
  void play_home_music();
  // The screen's parts as they are laid out, for its art to be made before it shows.
  std::vector<std::pair<std::string, std::function<void(DisplayObject&)>>> parts();

  bool chkIns = false;
  SoundPtr animIns;
  ChannelPtr animInsSoundChan;
  DisplayPtr animalLogo, animalBtn, helpBtn;

 private:
  void lay_out_logo(DisplayObject& logo);
  void lay_out_buttons(DisplayObject& buttons);
  void lay_out_help(DisplayObject& help);

  LullaboDocClassAndroid& app_;
};

}  // namespace lullabo
