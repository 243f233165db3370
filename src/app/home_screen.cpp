/*
 * Puts up the home screen, turns a tap on an animal into the key of a song, and keeps the home
 * music going. setHomeScreen and removeHomeScreen are a pair: the second must run before another
 * screen takes over. Buttons are found by the names in kSongList, and the same name travels with
 * the tap to enter_player. If the library gives none of them, plain tiles with the same names take
 * their place, so the rest of the path stays the same. The music restarts itself at each end
 * through animInsComp, while chkIns tells setHomeScreen whether it has to be started again.
 */
#include "app/home_screen.h"

#include <algorithm>
#include <cmath>

#include "app/lullabo_doc.h"
#include "platform/debug.h"
#include "platform/solid_art.h"
#include "platform/text_field.h"

namespace lullabo {

void HomeScreen::setHomeScreen() {
  app_.keep_ready("home");  // shown now
  app_.addAnimalBg();
  animalLogo = app_.add_on_top("AnimalSongsLogo");
  lay_out_logo(*animalLogo);
  addAnimalButton();
  helpBtn = app_.add_on_top("HelpBtn");
  lay_out_help(*helpBtn);
  app_.keep_ready("gate", app_.gate().parts());
  helpBtn->on_tap("gotoParentalLock", [this](const TapEvent&) { app_.gate().gotoParentalLock(); });
  // chkIns is set where the home music must start afresh, as after a song or the good-night
  // screen. Coming back from help it is false, and the music still playing is not doubled.
  if (chkIns) {
    debug_line("Music Playing Multiple Times");
    play_home_music();
    chkIns = false;
  }
}

void HomeScreen::addAnimalButton() {
  animalBtn = app_.add_on_top("animalSongsBtn");
  lay_out_buttons(*animalBtn);
  Container* group = animalBtn->as_container();
  // A missing group counts as having no buttons. One matching name is enough to keep the library's
  // group, and the names it lacks are then logged and skipped below.
  const bool none = std::none_of(kSongList.begin(), kSongList.end(),
                                 [&](const char* key) { return group && group->child_by_name(key); });
  if (none) {
    // The screens' library is missing (reported when it failed to load), or
    // has no buttons: plain ones that name the songs keep the app usable.
    app_.take_off(animalBtn);
    animalBtn = plain_buttons();
    app_.stage().root().add_child(animalBtn);
    group = animalBtn->as_container();
  }
  for (const char* key : kSongList) {
    DisplayObject* button = group ? group->child_by_name(key) : nullptr;
    if (!button) {
      // An empty group stands in for a missing symbol, which has been reported.
      if (group && group->num_children() > 0) debug_line(std::string("animalSongsBtn has no button named ") + key);
      continue;
    }
    button->on_tap("animationSongsLoad", [this](const TapEvent& e) { animationSongsLoad(e); });
  }
}

namespace {

// Smaller type where a line would be wider than `most`.
void fit_width(TextField& t, double most) {
  if (t.width() <= most || t.width() <= 0) return;
  TextFormat f = t.format();
  f.size *= most / t.width();
  t.set_format(f);
}

}  // namespace

// The group stays at the origin, so its tiles are placed in screen pixels. On a screen of 1000 by
// 600 a cell is 190 by 96 and the gap is 12 (11.52 rounded), which makes tiles of 178 by 84.
DisplayPtr HomeScreen::plain_buttons() {
  const double w = app_._width, h = app_._height;
  const double cell_w = w * kButtonsWidth / kPlainColumns, cell_h = h * kPlainRowHeight;
  const double gap = std::round(kPlainGap * cell_h);
  const TextFormat ink{app_.platform().font("Font1"), kPlainTextSize * cell_h, true, kPlainInk};
  auto group = std::make_shared<Sprite>();
  // Rounds up, so a last row that is not full still counts: ten songs in five columns give (10 +
  // 4) / 5 = 2 rows, and eleven would give 3.
  const int rows = int((kSongList.size() + kPlainColumns - 1) / kPlainColumns);
  const double left = (w - kPlainColumns * cell_w) / 2, top = (h - rows * cell_h) / 2;
  for (size_t i = 0; i < kSongList.size(); ++i) {
    auto tile = make_filled_rect(cell_w - gap, cell_h - gap, kPlainTile, 1);
    // The name is what addAnimalButton searches for and what animationSongsLoad reads as the
    // song's key.
    tile->set_name(kSongList[i]);
    auto label = std::make_shared<TextField>(ink);
    label->set_text(kSongList[i]);
    fit_width(*label, kPlainFill * (cell_w - gap));
    label->set_position((cell_w - gap - label->width()) / 2, (cell_h - gap - label->height()) / 2);
    tile->add_child(label);
    // Whole-number division gives the row and the remainder the column. With the cells above, left
    // is 25 and top is 204, so index 7 is in column 2 of row 1, at x 25 + 380 + 6 = 411 and y 204
    // + 96 + 6 = 306.
    tile->set_position(left + double(i % kPlainColumns) * cell_w + gap / 2,
                       top + double(i / kPlainColumns) * cell_h + gap / 2);
    group->add_child(tile);
  }
  auto note = std::make_shared<TextField>(TextFormat{ink.font, kPlainNoteSize * h, false, kPlainInk});
  note->set_text(kPlainNote);
  fit_width(*note, kPlainFill * w);
  note->set_position((w - note->width()) / 2, top + rows * cell_h + gap);
  group->add_child(note);
  return group;
}

void HomeScreen::removeAnimalButton() {
  if (Container* group = animalBtn ? animalBtn->as_container() : nullptr) {
    for (const char* key : kSongList)
      if (DisplayObject* button = group->child_by_name(key)) button->off_tap("animationSongsLoad");
  }
  app_.take_off(animalBtn);
}

void HomeScreen::lay_out_logo(DisplayObject& logo) {
  app_.scalingheight(logo, kLogoHeight);
  logo.set_position(app_._width / 2, kLogoY * app_._height);
}

// Scaled first, because the drop below the middle is a share of the group's height after scaling.
void HomeScreen::lay_out_buttons(DisplayObject& buttons) {
  app_.scalingwidth(buttons, kButtonsWidth);
  buttons.set_position(app_._width / 2, app_._height / 2 + kButtonsDrop * buttons.height());
}

void HomeScreen::lay_out_help(DisplayObject& help) {
  app_.scalingheight(help, kHelpHeight);
  help.set_position(app_._width - help.width() / 2 - LullaboDocClassAndroid::kMargin,
                    help.height() / 2 + LullaboDocClassAndroid::kMargin);
}

std::vector<LullaboDocClassAndroid::Part> HomeScreen::parts() {
  return {{"AnimalBackground", [this](DisplayObject& o) { app_.lay_out_animal_bg(o); }},
          {"AnimalSongsLogo", [this](DisplayObject& o) { lay_out_logo(o); }},
          {"animalSongsBtn", [this](DisplayObject& o) { lay_out_buttons(o); }},
          {"HelpBtn", [this](DisplayObject& o) { lay_out_help(o); }}};
}

void HomeScreen::removeHomeScreen() {
  app_.keep_ready("gate");
  app_.take_off(animalLogo);
  app_.take_off(helpBtn);
  app_.removeAnimalBg();
  removeAnimalButton();
}

void HomeScreen::animationSongsLoad(const TapEvent& event) {
  chkIns = true;
  app_.platform().audio.stop_all();
  // Copied before removeHomeScreen, which drops the group that holds the tapped button.
  const std::string key = event.target.name();
  removeHomeScreen();
  app_.enter_player(key);
}

void HomeScreen::play_home_music() {
  // The sound is fetched once and kept; after a failed fetch the next call tries again. Without a
  // channel there is no end to wait for, so the music simply stays off.
  if (!animIns) animIns = app_.platform().audio.library_sound("AnimalIns");
  animInsSoundChan = animIns ? animIns->play(0, 1) : nullptr;
  // The music may outlive the screen (the app torn down while it plays): its end then reaches nothing.
  if (animInsSoundChan) animInsSoundChan->on_complete(lifetime_.guard([this] { animInsComp(); }));
}

void HomeScreen::animInsComp() {
  // The finished channel lets go of its handler before play_home_music puts a new channel in its
  // place.
  animInsSoundChan->on_complete(nullptr);
  play_home_music();
}

}  // namespace lullabo
