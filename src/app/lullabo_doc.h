// The application object: created once at start-up, it fixes the screen size,
// prepares the screen and input, starts the reporting, and drives the screen
// timeline through splash, home, help and player. It holds the shared layout
// functions and the state of the screens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/bedtime.h"
#include "app/good_night.h"
#include "app/help_screen.h"
#include "app/home_screen.h"
#include "app/parental_gate.h"
#include "app/screen_timeline.h"
#include "app/song_voice.h"
#include "app/splash.h"
#include "platform/platform.h"
#include "player/player_app.h"
#include "player/player_controller.h"
#include "reporting/reporting.h"
#include "screen/layout.h"
#include "screen/screen_size.h"
#include "screen/stacking.h"

namespace lullabo {

class LullaboDocClassAndroid final : public PlayerApp {
 public:
  static constexpr double kMargin = kCornerMargin;
  static constexpr double kBackButtonHeight = 0.1;  // of the screen height
  static constexpr double kAnimalBgCover = 1.05;

  // With `start_song`, a development aid: no splash, straight into the player at that song.
  LullaboDocClassAndroid(Platform& platform, Reporting& reporting, const std::string& start_song = "");
  LullaboDocClassAndroid(const LullaboDocClassAndroid&) = delete;
  LullaboDocClassAndroid& operator=(const LullaboDocClassAndroid&) = delete;

  void scalingwidth(DisplayObject& clip, double percent) { scale_to_width(clip, percent, size_); }
  void scalingheight(DisplayObject& clip, double percent) { scale_to_height(clip, percent, size_); }
  void addHomeBg();
  void removeHomeBg();
  void addAnimalBg();
  void removeAnimalBg();
  void addBackButton();
  void removeBackButton();
  void handleDeactivate();
  // The home screen's way into the player, starting at the song of `key`.
  void enter_player(const std::string& key);
  // The song to load next: its key and its scene file.
  void choose_song(const std::string& key) override;
  // The parent's choice of sung or hummed songs, read at start-up; a new choice
  // is kept in the config folder and used from the next song on.
  SongVoice song_voice() const { return song_voice_; }
  void set_song_voice(SongVoice voice);
  // The bedtime timer: a new choice is kept and its count starts now.
  BedtimeChoice bedtime() const { return bedtime_.choice(); }
  void set_bedtime(BedtimeChoice choice);
  const BedtimeTimer& bedtime_timer() const { return bedtime_; }
  // Whether the app records its use (the parent's switch), kept; a run with
  // --no-reporting records nothing whatever it says.
  bool recording() const { return reporting_.recording(); }
  void set_recording(bool on);
  // Leaves the good-night screen (through the gate) for home; the timer counts again.
  void wake_up();

  // A new instance of a library symbol, on top of the screen's stack.
  DisplayPtr add_on_top(const std::string& symbol);
  // A part of a screen: a library symbol and how it is laid out on the screen.
  using Part = ScreenPart;
  // Has the backend make the art of a screen's parts before it is shown, and
  // keep it ready until `key` is asked again (nothing: let it go).
  void keep_ready(const std::string& key, const std::vector<Part>& parts = {});
  // Where the screens' shared parts go.
  void lay_out_home_bg(DisplayObject& bg);
  void lay_out_animal_bg(DisplayObject& bg);
  void lay_out_back_button(DisplayObject& button);
  void take_off(DisplayPtr& o);  // off the screen and dropped; nothing when already gone

  Platform& platform() override { return platform_; }
  Stage& stage() { return platform_.stage; }
  ScreenTimeline& timeline() { return timeline_; }
  const ScreenSize& size() const override { return size_; }
  Reporting& reporting() { return reporting_; }
  HomeScreen& home() { return home_; }
  ParentalGate& gate() { return gate_; }
  HelpScreen& help() { return help_; }
  GoodNightScreen& good_night() { return good_night_; }
  PlayerController& player() { return player_; }

  // What the player asks of the app.
  const std::string& song_key() const override { return btn_name; }
  const std::string& song_file() const override { return sceneFileName; }
  std::string songs_folder() const override { return lullabo::songs_folder(song_voice_); }
  Container& player_screen() override { return *timeline_.clip(); }
  void song_started(int index, const std::string& key) override;
  void go_home() override;
  void home_may_follow(bool likely) override;
  bool bedtime_due() const override { return bedtime_.due(); }
  void go_to_bed() override;

  static constexpr const char* kSceneFileExtension = ".scene.json";

  double _width = 0;
  double _height = 0;
  DisplayPtr homeBg, animalBg, backBtn;
  std::string btn_name;       // animal key of the song bound or being loaded
  std::string sceneFileName;  // its scene file

 private:
  Platform& platform_;
  Reporting& reporting_;
  ScreenSize size_;
  ScreenTimeline timeline_;
  // A kept choice that cannot be read says so once, and the default holds.
  void read_choices();
  void keep(const std::string& what, const std::string& fault);
  void arm_bedtime();
  void arm_bedtime(BedtimeChoice choice);
  void good_night_may_follow();
  // The minutes are up: on the home screen, with no gate open, it is bedtime now.
  void bedtime_expired();

  SongVoice song_voice_ = kDefaultSongVoice;
  BedtimeTimer bedtime_{platform_.loop};
  Splash splash_{*this};
  HomeScreen home_{*this};
  ParentalGate gate_{*this};
  HelpScreen help_{*this};
  PlayerController player_{*this};
  GoodNightScreen good_night_{*this};
};

}  // namespace lullabo
