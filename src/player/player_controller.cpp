/*
 * Runs the round of songs: a scene file is loaded, bound to its controller and played, and the
 * song's end or a pick from the list starts the next load. Two loader slots take turns, with
 * checkingCurrState telling which one is being filled, so the old scene stays up until the new one
 * has finished loading. bound_ is null between songs, and the handlers that need a song test it.
 * Pause and the go-home dialog share one cover, bgcover, which also marks that an overlay is up.
 * setup must come first, and leave undoes it.
 */
#include "player/player_controller.h"

#include "platform/debug.h"
#include "player/player_app.h"
#include "scenes/animals.h"
#include "screen/layout.h"
#include "screen/song_list.h"
#include "screen/stacking.h"

namespace lullabo {

PlayerController::PlayerController(PlayerApp& app) : app_(app), make_controller_(make_scene_controller) {}

// The frame hook is not wrapped in lifetime_.guard as the timers and load callbacks are, so it has
// to be taken off here in case the dialog is still up.
PlayerController::~PlayerController() { app_.platform().stage.off_frame(dialog_front_); }

void PlayerController::empty_lists() {
  if (picker_) picker_->animalArr.clear();
  asArr.clear();
  keyArr.clear();
}

// Fills keyArr, asArr and has_scenes_ in step, one entry a song, so that one index serves all
// three. keyArr and asArr are appended to, so both must be empty on entry; empty_lists sees to
// that.
void PlayerController::setup() {
  checkLoaded = false;
  has_scenes_.clear();
  for (const char* key : kSongList) {
    keyArr.emplace_back(key);
    std::unique_ptr<SceneController> controller = make_controller_(key, app_.platform());
    has_scenes_.push_back(controller != nullptr);
    // An animal whose scenes are not written yet still has its song, its line and its home button.
    if (!controller) controller = std::make_unique<SceneController>(app_.platform(), AnimalDef{.key = key});
    asArr.push_back(std::move(controller));
  }
  keep_controls_ready();
  AnimalLoading();
}

void PlayerController::keep_controls_ready() {
  // Made while the first song's file loads, so that its first frame draws them rather than rasterising them.
  const ScreenSize size = app_.size();
  // These scales must match the ones used when the controls are really placed, as btnPause is in
  // onAnimalLoaded, or the size made ready is not the size drawn.
  keep_ready(
      app_.platform(), "player controls",
      {{"AnimalScroll", [size](DisplayObject& o) { scale_to_width(o, SongPicker::kTabWidth, size); }},
       {"Animals", [size](DisplayObject& o) { scale_to_width(o, SongPicker::kPanelWidth, size); }},
       {"btnPause", [size](DisplayObject& o) { scale_to_height(o, kButtonHeight, size); }},
       {"homeButton", [size](DisplayObject& o) { scale_to_height(o, SceneController::kHomeButtonHeight, size); }}});
}

int PlayerController::index_of(const std::string& key) const {
  for (int i = 0; i < int(keyArr.size()); ++i)
    if (keyArr[i] == key) return i;
  return -1;
}

SceneController* PlayerController::controller_of(const std::string& key) const {
  const int i = index_of(key);
  return i < 0 ? nullptr : asArr[i].get();
}

// The callback and load_pending_ are set before load is called, so the order holds even if a load
// finishes within the call. onAnimalLoaded clears the flag.
void PlayerController::load_into(std::shared_ptr<Loader>& slot) {
  slot = std::make_shared<Loader>(app_.platform().scene_files);
  slot->on_complete(lifetime_.guard([this] { onAnimalLoaded(); }));
  load_pending_ = true;
  const int i = index_of(app_.song_key());
  slot->load(app_.song_file(), i >= 0 && has_scenes_[i] ? asArr[i]->staging() : SceneStaging{});
}

void PlayerController::AnimalLoading() { load_into(ldr); }
void PlayerController::nextAnimalLoading() { load_into(nextLoader); }

// The first song goes into ldr with the flag false; the second flips it to true and uses
// nextLoader, the third flips it back to ldr.
void PlayerController::start_next_load() {
  checkingCurrState = !checkingCurrState;
  if (checkingCurrState) nextAnimalLoading();
  else AnimalLoading();
}

// An empty slot is fine, as on the first load when nextLoader was never filled. The slot's own
// reference keeps the loader alive while its parent lets go of it.
void PlayerController::drop_slot(std::shared_ptr<Loader>& slot) {
  if (slot) {
    slot->unload_and_stop();
    if (slot->parent()) slot->parent()->remove_child(slot.get());
  }
  slot.reset();
}

// The background becomes a child of the slot itself, so drop_slot later takes it away like any
// loaded scene.
void PlayerController::show_plain_scene(Loader& slot) {
  slot.unload_and_stop();
  DisplayPtr background = app_.platform().library.create_or_stand_in(kPlainSceneSymbol);
  cover_fit(*background, 1, app_.size());
  background->set_position(app_.size().width / 2, app_.size().height / 2);
  slot.add_child(std::move(background));
}

// Failed loads come here too and still bind a controller, only with a null animalClip, so the song
// and its buttons work without scenes.
void PlayerController::onAnimalLoaded() {
  std::shared_ptr<Loader>& fresh = checkingCurrState ? nextLoader : ldr;
  std::shared_ptr<Loader>& previous = checkingCurrState ? ldr : nextLoader;
  const int i = index_of(app_.song_key());
  // A file that failed has said why in its one line; the song plays on over a
  // plain background, and so does one whose controller is not written yet.
  if (fresh->loaded()) debug_line("Animal Songs Loaded  " + app_.song_file());
  const bool with_scenes = fresh->loaded() && i >= 0 && has_scenes_[i];
  if (fresh->loaded() && !with_scenes) debug_line("No scene controller for " + app_.song_key());
  load_pending_ = false;
  fresh->on_complete(nullptr);
  drop_slot(previous);
  if (!with_scenes) show_plain_scene(*fresh);
  app_.player_screen().add_child(fresh);
  animalClip = with_scenes ? fresh->content() : nullptr;

  // Only nextAnimSongs sets checkLoaded, and it is reached through picker_, so the picker exists
  // here even though it is made further down.
  if (checkLoaded) {
    picker_->arm_auto_hide(SongPicker::kHideAfterPickMs);
    checkLoaded = false;
  }
  // The picker has to be made before the pause button, whose height on the screen depends on
  // tab_height.
  if (!picker_) {
    picker_ = std::make_unique<SongPicker>(
        app_, [this] { return pauseBtn.get(); }, [this] { return bound_ ? bound_->homebtn.get() : nullptr; },
        [this](const TapEvent& e) { nextAnimSongs(e); });
  }
  if (!pauseBtn) {
    pauseBtn = add_on_top(app_.platform(), "btnPause");
    scale_to_height(*pauseBtn, kButtonHeight, app_.size());
    pauseBtn->set_position(app_.size().width - pauseBtn->width() / 2 - kCornerMargin,
                           kCornerMargin + pauseBtn->height() / 2 + SongPicker::kTabDrop * picker_->tab_height());
    pauseBtn->on_tap("pauseAnimSong", [this](const TapEvent&) { pauseAnimSong(); });
    keep_overlays_ready();
  }
  picker_->lay_out_at_binding();

  if (i < 0) return;  // every way into the player names one of the keys
  SceneController* controller = asArr[i].get();
  app_.song_started(i, app_.song_key());
  controller->animalLoad(animalClip, app_.song_key(), app_.songs_folder());
  bound_ = controller;
  DisplayObject& home = *controller->homebtn;
  home.set_position(kCornerMargin,
                    kCornerMargin + (picker_->panel_visible() ? SongPicker::kTabDrop * picker_->tab_height() : 0));
  home.on_tap("dialogBoxPopUp", [this](const TapEvent&) { dialogBoxPopUp(); });
  // Needs bound_ and the channel that animalLoad may have started, so it comes after both.
  follow_song_end();
  animalPos = i;
  debug_line("Animal Pos:" + std::to_string(i));
  picker_->mark(i);
}

// Finds the controller by the app's current song key, so it must run before choose_song changes
// that key; otherwise the new song's controller would be cleared and the old one left as it was.
// Cancelling skip_ keeps a missing song's timer from moving on a second time.
void PlayerController::unbind() {
  app_.platform().loop.cancel(skip_);
  if (SceneController* c = controller_of(app_.song_key())) c->remove_AllStuff();
  bound_ = nullptr;
}

void PlayerController::NextAnimalSong() {
  if (!bound_) return;
  if (ChannelPtr song = bound_->animalLyrics->sound_channel_lyrics) song->on_complete(nullptr);
  // Tested before unbind and choose_song, because leave does its own unbinding and no further song
  // may be loaded.
  if (app_.bedtime_due()) {
    debug_line("Bedtime after " + app_.song_key());
    leave();
    app_.go_to_bed();
    return;
  }
  picker_->song_ended();
  unbind();
  // Position 3 leads to 4, and 9 goes back to 0. The 9 is the last index of a ten-song list and
  // must follow any change in the length of kSongList.
  app_.choose_song(keyArr[animalPos < 9 ? animalPos + 1 : 0]);
  start_next_load();
}

void PlayerController::nextAnimSongs(const TapEvent& event) {
  if (load_pending_) return;  // one load at a time
  picker_->picked();
  unbind();
  debug_line("Animal Loading Next TIME");
  app_.choose_song(event.target.name());
  // Tells onAnimalLoaded to arm the picker's hiding once the picked song is there; a song that
  // follows by itself leaves this false.
  checkLoaded = true;
  start_next_load();
}

void PlayerController::cover_screen() {
  bgcover = add_on_top(app_.platform(), "bgcover_link");
  lay_out_cover(*bgcover);
}

void PlayerController::lay_out_cover(DisplayObject& cover) {
  cover.set_position(0, 0);
  cover.set_width(app_.size().width);
  cover.set_height(app_.size().height);
}

void PlayerController::lay_out_resume(DisplayObject& button) {
  scale_to_height(button, kButtonHeight, app_.size());
  button.set_position(app_.size().width / 2, app_.size().height / 2);
}

// An aspect of 1.33 is fitted by height and one of 1.78 by width; exactly 1.5 goes by width.
void PlayerController::lay_out_dialog(DisplayObject& dialog) {
  if (app_.size().aspect() < 1.5) scale_to_height(dialog, kDialogHeightNarrow, app_.size());
  else scale_to_width(dialog, kDialogWidthWide, app_.size());
  dialog.set_position(app_.size().width / 2, app_.size().height / 2);
}

// Uses the same layout functions as the real overlays, so a change to one of them reaches both.
void PlayerController::keep_overlays_ready() {
  keep_ready(app_.platform(), "player",
             {{"bgcover_link", [this](DisplayObject& o) { lay_out_cover(o); }},
              {"btnResume", [this](DisplayObject& o) { lay_out_resume(o); }},
              {"dialogbox", [this](DisplayObject& o) { lay_out_dialog(o); }}});
}

void PlayerController::pauseAnimSong() {
  if (!bound_ || bgcover) return;  // nothing to pause in the load gap
  pauseSongs();
  cover_screen();
  resumeBtn = add_on_top(app_.platform(), "btnResume");
  lay_out_resume(*resumeBtn);
  for (DisplayObject* o : {bgcover.get(), resumeBtn.get()})
    o->on_tap("resumeAnimSong", [this](const TapEvent&) { resumeAnimSong(); });
}

void PlayerController::pauseSongs() {
  // Frames go on for kFreezeAfterMs after the pause, while the cover and the resume button are put
  // up.
  freeze_ = app_.platform().loop.after_ms(kFreezeAfterMs, lifetime_.guard([this] { fpszero(); }));
  app_.platform().loop.cancel(skip_);  // a song that is missing waits out the pause too
  animal_lyrics& lyrics = *bound_->animalLyrics;
  if (lyrics.sound_channel_lyrics) {
    // The position is read before stop, and resumeSongs starts the new channel from it.
    anim_Lyrics_pos = lyrics.sound_channel_lyrics->position();
    lyrics.sound_channel_lyrics->stop();
  }
  lyrics.tweenPause();
  bound_->_tap_sound.stopSound();
}

void PlayerController::fpszero() {
  freeze_ = {};
  app_.platform().stage.set_frame_rate(0);
}

// Relies on take_off leaving bgcover null, since a cover that is still set would turn away the
// next pause or dialog.
void PlayerController::resumeAnimSong() {
  resumeSongs();
  bgcover->off_tap("resumeAnimSong");
  resumeBtn->off_tap("resumeAnimSong");
  take_off(resumeBtn);
  take_off(bgcover);
}

void PlayerController::resumeSongs() {
  // A resume that comes before the freeze timer fires must cancel it, or the frame rate would drop
  // to 0 with the song playing.
  app_.platform().loop.cancel(freeze_);
  app_.platform().stage.set_frame_rate(Stage::kFrameRate);
  debug_line("No Button Calling...");
  animal_lyrics& lyrics = *bound_->animalLyrics;
  lyrics.sound_channel_lyrics = lyrics._sound ? lyrics._sound->play(anim_Lyrics_pos, 1) : nullptr;
  lyrics.tweenResume();
  bound_->_tap_sound.resumeSound();
  // play gives a new channel without the end handler, so it is hooked up again. A missing song has
  // no channel and waits the whole of kMissingSongMs afresh.
  follow_song_end();
}

void PlayerController::follow_song_end() {
  if (ChannelPtr song = bound_->animalLyrics->sound_channel_lyrics) {
    song->on_complete(lifetime_.guard([this] { NextAnimalSong(); }));
    return;
  }
  // No song to end (its file is missing, and the audio has said so): the
  // next one follows after a while, never at once, so that a run whose songs
  // are all missing goes round the list at a walk and the buttons keep working.
  skip_ = app_.platform().loop.after_ms(kMissingSongMs, lifetime_.guard([this] { NextAnimalSong(); }));
}

// Unlike pause, this leaves the song running, so it can end and the next one can be bound while
// the dialog is up.
void PlayerController::dialogBoxPopUp() {
  if (bgcover) return;
  cover_screen();
  dlgbox = add_on_top(app_.platform(), "dialogbox");
  lay_out_dialog(*dlgbox);
  app_.home_may_follow(true);  // where "yes" leads
  bgcover->on_tap("closeDialog", [this](const TapEvent&) { closeDialog(); });
  if (Container* box = dlgbox->as_container()) {
    if (DisplayObject* no = box->find("dialogBox.btndialogno"))
      no->on_tap("closeDialog", [this](const TapEvent&) { closeDialog(); });
    if (DisplayObject* yes = box->find("dialogBox.btndialogyes"))
      yes->on_tap("gotoHome", [this](const TapEvent&) { gotoHome(); });
  }
  dialog_front_ = app_.platform().stage.on_frame([this] { dialogFront(); });
}

// A scene bound under the open dialog may put its controls on top, so each frame lifts the cover
// to the last place and then the dialog over it. The order of the two calls matters.
void PlayerController::dialogFront() {
  if (!bound_ || !bound_->homebtn->parent()) return;
  Container& stack = app_.platform().stage.root();
  stack.set_child_index(bgcover.get(), stack.num_children() - 1);
  stack.set_child_index(dlgbox.get(), stack.num_children() - 1);
}

// leave calls this with or without a dialog, and after a pause too, so dlgbox and bgcover may be
// empty here.
void PlayerController::drop_overlay() {
  app_.platform().stage.off_frame(dialog_front_);
  take_off(dlgbox);
  take_off(bgcover);
}

void PlayerController::closeDialog() {
  drop_overlay();
  app_.home_may_follow(false);  // not going there after all
}

void PlayerController::gotoHome() {
  leave();
  app_.go_home();
}

// unbind comes first because it needs the controllers and the song key; asArr is cleared last,
// when bound_ no longer points into it.
void PlayerController::leave() {
  if (picker_) picker_->cancel_auto_hide();
  unbind();
  take_off(pauseBtn);
  drop_slot(ldr);
  drop_slot(nextLoader);
  load_pending_ = false;
  animalClip.reset();
  if (picker_) picker_->leave();
  picker_.reset();
  // The next setup loads into ldr, so the flag must be false by then; left true, onAnimalLoaded
  // would take the empty nextLoader for the fresh slot.
  checkingCurrState = false;
  drop_overlay();
  keep_ready(app_.platform(), "player");
  keep_ready(app_.platform(), "player controls");
  asArr.clear();
}

}  // namespace lullabo
