// The player screen: loads each song's scene file into one of two loader
// slots, hands it to that animal's scene controller, and when the song ends
// loads the next song of the list, wrapping from the last to the first (or,
// when the app says it is bedtime, leaves for the good-night screen). It
// owns the pause button with its overlay and the go-home dialog, and carries
// out the picks of the song picker.
//
// In the gap between one song and the next (no song bound) the player keeps
// three promises: no second load starts while one is pending (a pick then is
// ignored), the screen is never frozen without the pause overlay (a pause tap
// then is ignored), and the go-home dialog's yes button always leads home.
//
// Every load ends in a bound song with its home button, pause button and
// picker: a scene file that is missing or broken, or an animal whose
// controller is not written yet, gives the song with its lyric line over a
// plain background; a song whose file is missing gives way to the next song
// after kMissingSongMs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/scene_files.h"
#include "platform/lifetime.h"
#include "player/song_picker.h"
#include "scenes/scene_controller.h"

namespace lullabo {

class PlayerApp;

class PlayerController {
 public:
  static constexpr double kFreezeAfterMs = 50;
  static constexpr double kButtonHeight = 0.1;
  static constexpr double kDialogHeightNarrow = 0.4;
  static constexpr double kDialogWidthWide = 0.6;
  static constexpr double kMissingSongMs = 3000;
  static constexpr const char* kPlainSceneSymbol = "HomeBg";

  using ControllerFactory = std::function<std::unique_ptr<SceneController>(std::string_view key, Platform&)>;

  explicit PlayerController(PlayerApp& app);
  ~PlayerController();

  // The entry script of the player's frame.
  void setup();
  // The home screen empties the lists before it enters the player.
  void empty_lists();

  void AnimalLoading();
  void nextAnimalLoading();
  void onAnimalLoaded();
  void NextAnimalSong();
  void nextAnimSongs(const TapEvent& event);
  void pauseAnimSong();
  void pauseSongs();
  void fpszero();
  void resumeAnimSong();
  void resumeSongs();
  void dialogBoxPopUp();
  void dialogFront();
  void closeDialog();
  void gotoHome();

  // The bound song's controller, or nullptr in the load gap.
  SceneController* bound() const { return bound_; }
  SongPicker* picker() const { return picker_.get(); }
  bool load_pending() const { return load_pending_; }
  // Which animals have scenes: the built-in ones unless a test gives others.
  void set_controller_factory(ControllerFactory make) { make_controller_ = std::move(make); }

  std::vector<std::string> keyArr;
  std::vector<std::unique_ptr<SceneController>> asArr;
  int animalPos = 0;
  std::shared_ptr<Loader> ldr, nextLoader;
  bool checkingCurrState = false;
  std::shared_ptr<Clip> animalClip;
  double anim_Lyrics_pos = 0;
  bool checkLoaded = false;
  DisplayPtr pauseBtn, resumeBtn, bgcover, dlgbox;

 private:
  void lay_out_cover(DisplayObject& cover);
  void lay_out_resume(DisplayObject& button);
  void lay_out_dialog(DisplayObject& dialog);
  // The pause overlay's and the go-home dialog's art is kept ready while a song plays.
  void keep_overlays_ready();
  void keep_controls_ready();
  void load_into(std::shared_ptr<Loader>& slot);
  // Unloads the slot's content and takes the slot off the screen.
  void drop_slot(std::shared_ptr<Loader>& slot);
  void show_plain_scene(Loader& slot);
  // The bound song's controller lets go of it; a pending skip is cancelled.
  void unbind();
  void start_next_load();
  // The bound song's end loads the next song.
  void follow_song_end();
  void cover_screen();
  void drop_overlay();
  // Takes the player's screen down: songs, slots, buttons, picker and overlay.
  void leave();
  int index_of(const std::string& key) const;
  SceneController* controller_of(const std::string& key) const;

  PlayerApp& app_;
  ControllerFactory make_controller_;
  std::unique_ptr<SongPicker> picker_;
  SceneController* bound_ = nullptr;
  bool load_pending_ = false;
  std::vector<bool> has_scenes_;  // by song-list index: the animal's controller is written
  TimerId freeze_, skip_;
  FrameListener dialog_front_;
  Lifetime lifetime_;
};

}  // namespace lullabo
