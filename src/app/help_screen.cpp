#include "app/help_screen.h"

#include <algorithm>
#include <cmath>

#include "app/lullabo_doc.h"
#include "app/support.h"
#include "app/version.h"
#include "platform/debug.h"
#include "platform/solid_art.h"
#include "platform/text_field.h"
#include "platform/url.h"

namespace lullabo {
namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
}  // namespace

HelpScreen::HelpScreen(LullaboDocClassAndroid& app) : appVersion(getAppVersion()), app_(app) {}

std::string HelpScreen::getAppVersion() { return std::string(kAppVersion); }

void HelpScreen::setHelpScreen() {
  app_.keep_ready("help");  // shown now
  app_.keep_ready("home", app_.home().parts());  // where the back button leads
  app_.addHomeBg();
  app_.addBackButton();
  app_.backBtn->on_tap("gotoMainFromHelp", [this](const TapEvent&) { gotoMainFromHelp(); });

  helpView = app_.add_on_top("HelpViewPanel");
  lay_out_panel(*helpView);
  const double pw = helpView->width(), ph = helpView->height();
  const double left = helpView->x() - pw / 2, top = helpView->y() - ph / 2;

  faqcontainerViewport = Rect::from(std::trunc(left + kViewLeft * pw), std::trunc(top + kViewTop * ph),
                                    std::trunc(kViewWidth * pw), std::trunc(kViewHeight * ph));
  const Rect& view = faqcontainerViewport;
  faqcontainer = make_filled_rect(view.width, view.height, kWhite, 0);
  faqcontainer->set_position(view.x, view.y);
  app_.stage().root().add_child(faqcontainer);

  faqcontent = app_.platform().library.create("FAQ");
  if (!faqcontent) {
    debug_line("Library symbol FAQ is missing");
    faqcontent = std::make_shared<Sprite>();
  }
  faqcontainer->add_child(faqcontent);
  faqcontent->set_position(0, 0);
  app_.scalingwidth(*faqcontent, kFaqWidth);
  fill_faq_details();
  faq_scroll = std::make_unique<ScrollController>(app_.stage(), faqcontent, faqcontainer, view);

  supBtn = app_.add_on_top("supportBtn");
  lay_out_support(*supBtn, *helpView);
  supBtn->on_tap("supFun", [this](const TapEvent&) { supFun(); });
  add_song_choice();
}

void HelpScreen::lay_out_panel(DisplayObject& panel) {
  if (app_.size().aspect() <= kNarrowMaxAspect) app_.scalingwidth(panel, kPanelWidthNarrow);
  else app_.scalingheight(panel, kPanelHeightWide);
  panel.set_position(app_._width / 2, app_._height / 2 - kPanelRaise * panel.height());
}

void HelpScreen::lay_out_support(DisplayObject& button, const DisplayObject& panel) {
  app_.scalingheight(button, kSupportHeight);
  button.set_position(app_._width / 2, panel.y() + panel.height() / 2 + kSupportGap * app_._height);
}

std::vector<LullaboDocClassAndroid::Part> HelpScreen::parts() {
  // The FAQ is drawn at its own scale within the panel's window; the support
  // button's place does not change its art's scale.
  return {{"HomeBg", [this](DisplayObject& o) { app_.lay_out_home_bg(o); }},
          {"BackBtn", [this](DisplayObject& o) { app_.lay_out_back_button(o); }},
          {"HelpViewPanel", [this](DisplayObject& o) { lay_out_panel(o); }},
          {"FAQ", [this](DisplayObject& o) { app_.scalingwidth(o, kFaqWidth); }},
          {"supportBtn", [this](DisplayObject& o) { app_.scalingheight(o, kSupportHeight); }}};
}

void HelpScreen::add_song_choice() {
  DisplayPtr old = songChoice;
  app_.take_off(old);
  const double h = std::round(kChoiceHeight * app_._height);
  const double rim = std::max(1.0, std::round(kChoiceRim * h)), pad = kChoicePad * h;
  const double seg_w = std::round(kChoiceSegmentWidth * h);
  const TextFormat ink{app_.platform().font("Font1"), kChoiceTextSize * h, true, kChoiceInk};
  TextFormat paper = ink;
  paper.color = kChoicePaper;

  auto caption = std::make_shared<TextField>(ink);
  caption->set_text(kChoiceCaption);
  const double width = std::round(pad + caption->width() + pad + 2 * seg_w + rim);
  songChoice = make_filled_rect(width, h, kChoiceInk, 1);
  auto inside = make_filled_rect(width - 2 * rim, h - 2 * rim, kChoicePaper, 1);
  inside->set_position(rim, rim);
  songChoice->add_child(inside);
  caption->set_position(pad, (h - caption->height()) / 2);
  songChoice->add_child(caption);

  const SongVoice chosen = app_.song_voice();
  double x = width - 2 * seg_w - rim;
  for (SongVoice v : {SongVoice::kSung, SongVoice::kHummed}) {
    const bool on = v == chosen;
    auto seg = make_filled_rect(seg_w, h - 2 * rim, on ? kChoiceChosen : kChoicePaper, 1);
    seg->set_position(x, rim);
    auto label = std::make_shared<TextField>(on ? paper : ink);
    label->set_text(v == SongVoice::kSung ? kSungText : kHummedText);
    label->set_position((seg_w - label->width()) / 2, (h - 2 * rim - label->height()) / 2);
    seg->add_child(label);
    seg->on_tap(v == SongVoice::kSung ? "chooseSung" : "chooseHummed", [this, v](const TapEvent&) { chooseSongVoice(v); });
    songChoice->add_child(seg);
    (v == SongVoice::kSung ? sungBtn : hummedBtn) = seg;
    x += seg_w;
  }
  const double m = LullaboDocClassAndroid::kMargin;
  songChoice->set_position(std::round(app_._width - m - width), std::round(app_._height - m - h));
  app_.stage().root().add_child(songChoice);
}

void HelpScreen::chooseSongVoice(SongVoice voice) {
  if (voice == app_.song_voice()) return;
  app_.set_song_voice(voice);
  add_song_choice();
}

void HelpScreen::fill_faq_details() {
  Container* faq = faqcontent->as_container();
  if (!faq) return;
  if (auto* address = dynamic_cast<TextField*>(faq->child_by_name("supportAddressTxt")))
    address->set_text(std::string(kSupportAddress));
  if (auto* version = dynamic_cast<TextField*>(faq->child_by_name("versionTxt")))
    version->set_text("Lullabo " + appVersion);
}

std::string HelpScreen::support_link() const {
  return mailto_link(kSupportAddress, kSubject, "(Lullabo Version : " + appVersion + ")");
}

void HelpScreen::supFun() { app_.platform().device.open_url(support_link()); }

void HelpScreen::gotoMainFromHelp() {
  app_.removeHomeBg();
  app_.removeBackButton();
  app_.take_off(supBtn);
  DisplayPtr choice = songChoice;
  app_.take_off(choice);
  songChoice.reset();
  sungBtn.reset();
  hummedBtn.reset();
  faq_scroll.reset();
  faqcontent.reset();
  DisplayPtr container = faqcontainer;
  faqcontainer.reset();
  app_.take_off(container);
  app_.take_off(helpView);
  app_.timeline().go_to(kSceneMain, kFrameHome);
}

}  // namespace lullabo
