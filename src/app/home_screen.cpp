#include "app/home_screen.h"

#include "app/lullabo_doc.h"
#include "platform/debug.h"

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
  const std::string key = event.target.name();
  removeHomeScreen();
  app_.enter_player(key);
}

void HomeScreen::play_home_music() {
  if (!animIns) animIns = app_.platform().audio.library_sound("AnimalIns");
  animInsSoundChan = animIns ? animIns->play(0, 1) : nullptr;
  if (animInsSoundChan) animInsSoundChan->on_complete([this] { animInsComp(); });
}

void HomeScreen::animInsComp() {
  animInsSoundChan->on_complete(nullptr);
  play_home_music();
}

}  // namespace lullabo
