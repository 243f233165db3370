/*
 * Ties the screens together: it binds each one's set-up to a frame of the timeline, and screens
 * change by going to a frame. The parent's choices are read first, then the screen size is fixed,
 * and only then is the first screen shown, since every layout uses that size. Choices made later
 * take effect in memory at once and are written to the config folder if there is one. The bedtime
 * timer calls back into this object, which either goes to the good-night screen or leaves the
 * matter to go_home and the player.
 */
#include "app/lullabo_doc.h"

#include "platform/debug.h"
#include "screen/stacking.h"

namespace lullabo {

LullaboDocClassAndroid::LullaboDocClassAndroid(Platform& platform, Reporting& reporting, const std::string& start_song)
    : platform_(platform), reporting_(reporting) {
  read_choices();
  timeline_.bind(kSceneMain, kFrameSplash, [this] { splash_.setMainScreen(); });
  timeline_.bind(kSceneMain, kFrameHome, [this] { home_.setHomeScreen(); });
  timeline_.bind(kSceneMain, kFrameHelp, [this] { help_.setHelpScreen(); });
  timeline_.bind(kSceneMain, kFrameGoodNight, [this] { good_night_.setGoodNight(); });
  timeline_.bind(kScenePlayer, kFramePlayer, [this] { player_.setup(); });
  // The app lays everything out itself in screen pixels from the top-left corner.
  size_ = compute_screen_size(platform_.device);
  _width = size_.width;
  _height = size_.height;
  stage().set_size(_width, _height);
  stage().set_min_touch_size(min_touch_size(size_));
  // read_choices armed the timer while _width was still 0, so good_night_may_follow did nothing
  // then; it is asked again now that the size is known.
  if (bedtime_.choice() == BedtimeChoice::kAfterThisSong) good_night_may_follow();
  stage().root().add_child_bottom(timeline_.clip());
  reporting_.start();
  platform_.device.keep_awake();
  if (platform_.device.info().cpu_architecture == "ARM") platform_.device.on_deactivate([this] { handleDeactivate(); });
  // Comes last because the screen it leads to needs the bindings, the size and the parent's
  // choices.
  if (start_song.empty()) timeline_.go_to(kSceneMain, kFrameSplash);
  else enter_player(start_song);
}

void LullaboDocClassAndroid::read_choices() {
  BedtimeChoice bedtime = kDefaultBedtime;
  bool recording = kDefaultRecording;
  if (const auto& dir = platform_.config_dir) {
    std::string fault;
    // Logs a fault and empties the string, so that one setting's fault is not reported again for
    // the next.
    auto said = [&fault] {
      if (!fault.empty()) debug_line("Setting ignored: " + fault);
      fault.clear();
    };
    song_voice_ = read_song_voice(*dir, &fault);
    said();
    bedtime = read_bedtime(*dir, &fault);
    said();
    recording = read_recording(*dir, &fault);
    said();
  }
  reporting_.set_recording(recording);
  // Arms the timer without set_bedtime, so a choice just read is not written back.
  arm_bedtime(bedtime);
}

// An empty fault means the write succeeded. A failed one is only logged: the choice holds for this
// run.
void LullaboDocClassAndroid::keep(const std::string& what, const std::string& fault) {
  if (!fault.empty()) debug_line(what + " not kept: " + fault);
}

void LullaboDocClassAndroid::set_song_voice(SongVoice voice) {
  song_voice_ = voice;
  if (platform_.config_dir) keep("Song choice", write_song_voice(*platform_.config_dir, voice, platform_.config_floor));
}

void LullaboDocClassAndroid::set_bedtime(BedtimeChoice choice) {
  arm_bedtime(choice);
  if (platform_.config_dir)
    keep("Bedtime choice", write_bedtime(*platform_.config_dir, choice, platform_.config_floor));
}

void LullaboDocClassAndroid::arm_bedtime() { arm_bedtime(bedtime_.choice()); }

void LullaboDocClassAndroid::arm_bedtime(BedtimeChoice choice) {
  // The good-night screen's art is let go until the minutes are nearly up (or
  // at once for "after this song"), then made before it shows.
  keep_ready("good night");
  // The first callback runs when the time is up, the second when the good-night screen may soon be
  // needed and its art should be made.
  bedtime_.arm(
      choice, [this] { bedtime_expired(); }, [this] { good_night_may_follow(); });
}

void LullaboDocClassAndroid::good_night_may_follow() {
  if (_width > 0) keep_ready("good night", good_night_.parts());  // laid out once the screen has its size
}

void LullaboDocClassAndroid::set_recording(bool on) {
  if (!reporting_.allowed()) return;  // --no-reporting holds for the whole run
  reporting_.set_recording(on);
  if (platform_.config_dir)
    keep("Reporting choice", write_recording(*platform_.config_dir, on, platform_.config_floor));
}

void LullaboDocClassAndroid::bedtime_expired() {
  debug_line("Bedtime: the time is up");
  // Away from the home screen, or with the gate open, nothing is interrupted. The timer stays
  // expired, and go_home looks at that when a song is left.
  if (timeline_.current_scene() != kSceneMain || timeline_.current_frame() != kFrameHome || gate_.is_open()) return;
  debug_line("Bedtime on the home screen");
  // The home screen's parts are taken off here, as going to another frame does not do it for them.
  home_.removeHomeScreen();
  go_to_bed();
}

void LullaboDocClassAndroid::go_to_bed() { timeline_.go_to(kSceneMain, kFrameGoodNight); }

void LullaboDocClassAndroid::wake_up() {
  good_night_.leave();
  platform_.device.keep_awake();
  // Must be set before go_to, because setHomeScreen reads it to decide whether to start the music.
  home_.chkIns = true;  // the home music starts again
  // Counts anew with the same choice, so that the expired timer does not send the next go_home
  // straight back to bed.
  arm_bedtime();
  timeline_.go_to(kSceneMain, kFrameHome);
}

DisplayPtr LullaboDocClassAndroid::add_on_top(const std::string& symbol) {
  return lullabo::add_on_top(platform_, symbol);
}

void LullaboDocClassAndroid::take_off(DisplayPtr& o) { lullabo::take_off(o); }

void LullaboDocClassAndroid::song_started(int index, const std::string& key) {
  reporting_.logEvent(key + " Song Started.");
  reporting_.song_started(index);
}

void LullaboDocClassAndroid::keep_ready(const std::string& key, const std::vector<Part>& parts) {
  lullabo::keep_ready(platform_, key, parts);
}

void LullaboDocClassAndroid::home_may_follow(bool likely) {
  // An empty list lets go of the art made earlier under this key.
  keep_ready("home", likely ? home_.parts() : std::vector<Part>{});
}

void LullaboDocClassAndroid::go_home() {
  // The minutes ran out while a song played, and the child went home before its end.
  if (bedtime_.expired()) return go_to_bed();
  timeline_.go_to(kSceneMain, kFrameHome);
}

void LullaboDocClassAndroid::addHomeBg() {
  homeBg = add_on_top("HomeBg");
  lay_out_home_bg(*homeBg);
}

// Art of 4:3 on a screen of 1280 by 800 becomes 1280 by 960 and loses 80 at the top and at the
// bottom. Art twice as wide as high would be only 640 high at full width, so it is scaled to 1600
// by 800 instead.
void LullaboDocClassAndroid::lay_out_home_bg(DisplayObject& bg) {
  cover_fit(bg, 1, size_);
  bg.set_position(_width / 2, _height / 2);
}

void LullaboDocClassAndroid::removeHomeBg() { take_off(homeBg); }

void LullaboDocClassAndroid::addAnimalBg() {
  animalBg = add_on_top("AnimalBackground");
  // Moves the background from the top to the very back, beneath the timeline's clip too. HomeBg is
  // not moved, so it has to be added before the parts that lie on it.
  stage().root().set_child_index(animalBg.get(), 0);
  lay_out_animal_bg(*animalBg);
}

// Half its own height as y puts the top edge at the top of the screen, so any extra height falls
// off the bottom. On a screen 1280 wide, a width of 1344 leaves 32 over at each side.
void LullaboDocClassAndroid::lay_out_animal_bg(DisplayObject& bg) {
  cover_fit(bg, kAnimalBgCover, size_);
  bg.set_position(_width / 2, bg.height() / 2);
}

void LullaboDocClassAndroid::removeAnimalBg() { take_off(animalBg); }

void LullaboDocClassAndroid::addBackButton() {
  backBtn = add_on_top("BackBtn");
  lay_out_back_button(*backBtn);
}

void LullaboDocClassAndroid::lay_out_back_button(DisplayObject& button) {
  scalingheight(button, kBackButtonHeight);
  button.set_position(kMargin, kMargin);
}

void LullaboDocClassAndroid::removeBackButton() { take_off(backBtn); }

// The song is chosen before the frame changes, because the player asks this object for song_key
// and song_file.
void LullaboDocClassAndroid::enter_player(const std::string& key) {
  player_.empty_lists();
  choose_song(key);
  timeline_.go_to(kScenePlayer, kFramePlayer);
}

// Both names change together; a key Cow gives the file Cow.scene.json.
void LullaboDocClassAndroid::choose_song(const std::string& key) {
  btn_name = key;
  sceneFileName = key + kSceneFileExtension;
}

// The session is ended and the sound stopped before exit_app, and both happen on the help screen
// too, where the app stays alive.
void LullaboDocClassAndroid::handleDeactivate() {
  debug_line(timeline_.current_scene() + "Scene Frame " + std::to_string(timeline_.current_frame()));
  reporting_.endSession();
  platform_.audio.stop_all();
  if (timeline_.current_frame() != kFrameHelp) platform_.device.exit_app();
}

}  // namespace lullabo
