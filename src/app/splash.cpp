/*
 * Plays the opening in two steps and then moves on to the home frame. setMainScreen fades in the
 * logo; the end of the fade calls quillmoorTweenFinish, which swaps it for the title clip and
 * starts watching frames. mainEnterFrame starts the title music and, on the clip's last frame,
 * calls removeMainScreen to clear up and leave.
 */
#include "app/splash.h"

#include "app/lullabo_doc.h"
#include "platform/debug.h"

namespace lullabo {

void Splash::setMainScreen() {
  app_.keep_ready("home", app_.home().parts());  // what follows the title
  app_.addHomeBg();
  app_.home().play_home_music();
  logo_ = app_.add_on_top("quillmoor_logo");
  const bool wide = app_.size().aspect() >= kWideAspect;
  app_.scalingwidth(*logo_, wide ? kLogoWidthWide : kLogoWidthNarrow);
  logo_->set_position(app_._width / 2, app_._height / 2);
  logo_->set_alpha(0);
  fade_ = app_.stage().start_motion(logo_, Property::kAlpha, 0, 1, kFadeSeconds);
  fade_->on_finish([this] { quillmoorTweenFinish(); });
}

void Splash::quillmoorTweenFinish() {
  fade_->stop();
  fade_.reset();
  app_.take_off(logo_);
  DisplayPtr title = app_.add_on_top("LullaboLogo");
  // The cast gives null for anything but a Clip; title still holds the object, so it can be taken
  // off.
  title_ = std::dynamic_pointer_cast<Clip>(title);
  if (!title_) {  // without the title clip there is no last frame to wait for
    app_.take_off(title);
    removeMainScreen();
    return;
  }
  const bool wide = app_.size().aspect() >= kWideAspect;
  if (wide) app_.scalingheight(*title_, kTitleHeightWide);
  else app_.scalingwidth(*title_, kTitleWidthNarrow);
  title_->set_position(app_._width / 2 + kTitleOffset * app_._width, app_._height / 2 + kTitleOffset * app_._height);
  enter_frame_ = app_.stage().on_frame([this] { mainEnterFrame(); });
}

void Splash::mainEnterFrame() {
  if (title_->current_frame() == kTitleMusicFrame) {
    // A missing sound leaves the title silent and does not hold up the change to home.
    if (SoundPtr music = app_.platform().audio.library_sound("Lullabo")) title_music_ = music->play(0, 1);
  }
  if (title_->current_frame() == title_->total_frames()) removeMainScreen();
}

// Also reached without a title clip; title_music_ and title_ are then empty and their steps are
// skipped.
void Splash::removeMainScreen() {
  if (title_music_) title_music_->stop();
  title_music_.reset();
  app_.stage().off_frame(enter_frame_);
  app_.removeHomeBg();
  if (title_) {
    DisplayPtr title = title_;
    title_.reset();
    app_.take_off(title);
  }
  // Comes last, so the splash's music, listener and art are cleared before the home frame's entry
  // script runs.
  app_.timeline().go_to(kSceneMain, kFrameHome);
}

}  // namespace lullabo
