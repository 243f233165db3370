// The home screen: the title, ten animal buttons that each open the player
// at their song, and a help button for parents. The home music loops under it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_object.h"
#include "platform/lifetime.h"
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
  // Plain buttons, when the screens' library cannot give its own.
  static constexpr size_t kPlainColumns = 5;
  static constexpr double kPlainRowHeight = 0.16;  // of the screen's height
  static constexpr double kPlainGap = 0.12;        // of a row's height, between tiles
  static constexpr double kPlainTextSize = 0.3;    // of a row's height
  static constexpr double kPlainNoteSize = 0.035;  // of the screen's height
  static constexpr double kPlainFill = 0.85;       // the widest a line may be, of its tile or the screen
  static constexpr std::uint32_t kPlainTile = 0xFFD966, kPlainInk = 0x3E2F3A;
  static constexpr const char* kPlainNote =
      "The pictures of this screen are missing: reinstalling the app brings them back.";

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
  DisplayPtr plain_buttons();
  void lay_out_logo(DisplayObject& logo);
  void lay_out_buttons(DisplayObject& buttons);
  void lay_out_help(DisplayObject& help);

  LullaboDocClassAndroid& app_;
  Lifetime lifetime_;  // last: goes first
};

}  // namespace lullabo
