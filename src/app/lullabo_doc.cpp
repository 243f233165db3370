#include "app/lullabo_doc.h"

#include "platform/debug.h"
#include "screen/stacking.h"

namespace lullabo {

LullaboDocClassAndroid::LullaboDocClassAndroid(Platform& platform, Reporting& reporting,
                                               const std::string& start_song)
    : platform_(platform), reporting_(reporting) {
  if (platform_.config_dir) song_voice_ = read_song_voice(*platform_.config_dir);
  timeline_.bind(kSceneMain, kFrameSplash, [this] { splash_.setMainScreen(); });
  timeline_.bind(kSceneMain, kFrameHome, [this] { home_.setHomeScreen(); });
  timeline_.bind(kSceneMain, kFrameHelp, [this] { help_.setHelpScreen(); });
  timeline_.bind(kScenePlayer, kFramePlayer, [this] { player_.setup(); });
  // The app lays everything out itself in screen pixels from the top-left corner.
  size_ = compute_screen_size(platform_.device);
  _width = size_.width;
  _height = size_.height;
  stage().set_size(_width, _height);
  stage().set_min_touch_size(min_touch_size(size_));
  stage().root().add_child_bottom(timeline_.clip());
  reporting_.start();
  platform_.device.keep_awake();
  if (platform_.device.info().cpu_architecture == "ARM")
    platform_.device.on_deactivate([this] { handleDeactivate(); });
  if (start_song.empty()) timeline_.go_to(kSceneMain, kFrameSplash);
  else enter_player(start_song);
}

void LullaboDocClassAndroid::set_song_voice(SongVoice voice) {
  song_voice_ = voice;
  if (!platform_.config_dir) return;
  if (const std::string fault = write_song_voice(*platform_.config_dir, voice); !fault.empty())
    debug_line("Song choice not kept: " + fault);
}

DisplayPtr LullaboDocClassAndroid::add_on_top(const std::string& symbol) { return lullabo::add_on_top(platform_, symbol); }

void LullaboDocClassAndroid::take_off(DisplayPtr& o) { lullabo::take_off(o); }

void LullaboDocClassAndroid::song_started(int index, const std::string& key) {
  reporting_.logEvent(key + " Song Started.");
  reporting_.song_started(index);
}

void LullaboDocClassAndroid::go_home() { timeline_.go_to(kSceneMain, kFrameHome); }

void LullaboDocClassAndroid::addHomeBg() {
  homeBg = add_on_top("HomeBg");
  cover_fit(*homeBg, 1, size_);
  homeBg->set_position(_width / 2, _height / 2);
}

void LullaboDocClassAndroid::removeHomeBg() { take_off(homeBg); }

void LullaboDocClassAndroid::addAnimalBg() {
  animalBg = add_on_top("AnimalBackground");
  stage().root().set_child_index(animalBg.get(), 0);
  cover_fit(*animalBg, kAnimalBgCover, size_);
  animalBg->set_position(_width / 2, animalBg->height() / 2);
}

void LullaboDocClassAndroid::removeAnimalBg() { take_off(animalBg); }

void LullaboDocClassAndroid::addBackButton() {
  backBtn = add_on_top("BackBtn");
  scalingheight(*backBtn, kBackButtonHeight);
  backBtn->set_position(kMargin, kMargin);
}

void LullaboDocClassAndroid::removeBackButton() { take_off(backBtn); }

void LullaboDocClassAndroid::enter_player(const std::string& key) {
  player_.empty_lists();
  choose_song(key);
  timeline_.go_to(kScenePlayer, kFramePlayer);
}

void LullaboDocClassAndroid::choose_song(const std::string& key) {
  btn_name = key;
  sceneFileName = key + kSceneFileExtension;
}

void LullaboDocClassAndroid::handleDeactivate() {
  debug_line(timeline_.current_scene() + "Scene Frame " + std::to_string(timeline_.current_frame()));
  reporting_.endSession();
  platform_.audio.stop_all();
  if (timeline_.current_frame() != kFrameHelp) platform_.device.exit_app();
}

}  // namespace lullabo
