/*
 * Builds the parents' help page and its second page of choices, and takes both down again.
 * setHelpScreen lays out the panel first, since the window for the scrolling questions, the FAQ
 * inside it and the support button are all placed from the panel's final size. The two pages share
 * one back button, whose named tap handler is swapped as showParents and closeParents move between
 * them. Choices are not stored here: each tap goes to the app object, and show_choices then
 * redraws the panel from what the app reports. gotoMainFromHelp clears everything before the
 * timeline moves to the home frame.
 */
#include "app/help_screen.h"

#include <algorithm>
#include <cmath>

#include "app/lullabo_doc.h"
#include "app/support.h"
#include "app/version.h"
#include "platform/clip.h"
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
  app_.keep_ready("help");                       // shown now
  app_.keep_ready("home", app_.home().parts());  // where the back button leads
  app_.addHomeBg();
  app_.addBackButton();
  app_.backBtn->on_tap("gotoMainFromHelp", [this](const TapEvent&) { gotoMainFromHelp(); });

  helpView = app_.add_on_top("HelpViewPanel");
  lay_out_panel(*helpView);
  // Read only after lay_out_panel, which sets the scale and position; the panel is placed by its
  // middle, so half its size leads back to its top left corner.
  const double pw = helpView->width(), ph = helpView->height();
  const double left = helpView->x() - pw / 2, top = helpView->y() - ph / 2;

  // The window is cut to whole pixels. A panel of 903 by 655 with its corner at (100, 50) gives x
  // 190 (from 190.3), y 161 (from 161.35), width 722 and height 458.
  faqcontainerViewport = Rect::from(std::trunc(left + kViewLeft * pw), std::trunc(top + kViewTop * ph),
                                    std::trunc(kViewWidth * pw), std::trunc(kViewHeight * ph));
  const Rect& view = faqcontainerViewport;
  // Alpha 0 keeps the rectangle unseen, so its colour does not matter; it gives the container the
  // window's size.
  faqcontainer = make_filled_rect(view.width, view.height, kWhite, 0);
  faqcontainer->set_position(view.x, view.y);
  app_.stage().root().add_child(faqcontainer);

  faqcontent = app_.platform().library.create("FAQ");
  if (!faqcontent) {
    debug_line("Library symbol FAQ is missing");
    // An empty sprite keeps the lines below free of null checks; fill_faq_details then finds no
    // fields in it and changes nothing.
    faqcontent = std::make_shared<Sprite>();
  }
  faqcontainer->add_child(faqcontent);
  faqcontent->set_position(0, 0);
  app_.scalingwidth(*faqcontent, kFaqWidth);
  fill_faq_details();
  // Made last, when the FAQ has its final scale and text and already sits in its container.
  faq_scroll = std::make_unique<ScrollController>(app_.stage(), faqcontent, faqcontainer, view);

  supBtn = app_.add_on_top("supportBtn");
  lay_out_support(*supBtn, *helpView);
  supBtn->on_tap("supFun", [this](const TapEvent&) { supFun(); });
  parentsBtn = app_.add_on_top("ParentsBtn");
  app_.scalingheight(*parentsBtn, kParentsBtnHeight);
  const double m = LullaboDocClassAndroid::kMargin;
  parentsBtn->set_position(std::round(app_._width - m - parentsBtn->width() / 2),
                           std::round(app_._height - m - parentsBtn->height() / 2));
  parentsBtn->on_tap("showParents", [this](const TapEvent&) { showParents(); });
}

// An aspect of 4:3 (1.33) takes the narrow rule and 16:9 (1.78) the wide one. On a wide screen 800
// high the panel is 640 high with its middle at 400 - 64 = 336, so it spans 16 to 656.
void HelpScreen::lay_out_panel(DisplayObject& panel) {
  if (app_.size().aspect() <= kNarrowMaxAspect) app_.scalingwidth(panel, kPanelWidthNarrow);
  else app_.scalingheight(panel, kPanelHeightWide);
  panel.set_position(app_._width / 2, app_._height / 2 - kPanelRaise * panel.height());
}

// The gap runs from the panel's lower edge to the button's middle: with that edge at 656 on a
// screen 800 high, the middle is at 720 and the button, 80 high, spans 680 to 760.
void HelpScreen::lay_out_support(DisplayObject& button, const DisplayObject& panel) {
  app_.scalingheight(button, kSupportHeight);
  button.set_position(app_._width / 2, panel.y() + panel.height() / 2 + kSupportGap * app_._height);
}

// The symbols and scales here must match those of setHelpScreen, or the art made ahead would not
// fit what is shown.
std::vector<LullaboDocClassAndroid::Part> HelpScreen::parts() {
  // The FAQ is drawn at its own scale within the panel's window; the support
  // button's place does not change its art's scale.
  return {{"HomeBg", [this](DisplayObject& o) { app_.lay_out_home_bg(o); }},
          {"BackBtn", [this](DisplayObject& o) { app_.lay_out_back_button(o); }},
          {"HelpViewPanel", [this](DisplayObject& o) { lay_out_panel(o); }},
          {"FAQ", [this](DisplayObject& o) { app_.scalingwidth(o, kFaqWidth); }},
          {"supportBtn", [this](DisplayObject& o) { app_.scalingheight(o, kSupportHeight); }},
          {"ParentsBtn", [this](DisplayObject& o) { app_.scalingheight(o, kParentsBtnHeight); }}};
}

// Hides the parts instead of removing them, so the FAQ and its scroll controller live on while the
// parents' panel is open. The back button is left out because both pages use it.
void HelpScreen::set_help_page_visible(bool visible) {
  for (DisplayObject* o :
       std::initializer_list<DisplayObject*>{helpView.get(), faqcontainer.get(), supBtn.get(), parentsBtn.get()})
    if (o) o->set_visible(visible);
}

void HelpScreen::showParents() {
  // A second call would put another panel on the stack and overwrite the saved back_index_.
  if (parentsPanel) return;
  set_help_page_visible(false);
  parentsPanel = app_.add_on_top("ParentsPanel");
  if (app_.size().aspect() <= kNarrowMaxAspect) app_.scalingwidth(*parentsPanel, kParentsWidthNarrow);
  else app_.scalingheight(*parentsPanel, kParentsHeightWide);
  parentsPanel->set_position(app_._width / 2, app_._height / 2);
  Container& root = app_.stage().root();
  // The place is saved before the button is raised above the new panel, which add_on_top has just
  // put over it.
  back_index_ = root.child_index(app_.backBtn.get());
  root.set_child_index(app_.backBtn.get(), root.num_children() - 1);
  // Handlers go by name, so the old one must come off first, or one tap would both close the panel
  // and leave for home.
  app_.backBtn->off_tap("gotoMainFromHelp");
  app_.backBtn->on_tap("closeParents", [this](const TapEvent&) { closeParents(); });
  for (SongVoice v : {SongVoice::kSung, SongVoice::kHummed})
    if (DisplayObject* c = choice(v == SongVoice::kSung ? kSungName : kHummedName))
      c->on_tap("chooseSongVoice", [this, v](const TapEvent&) { chooseSongVoice(v); });
  // The index doubles as the BedtimeChoice value, so kBedtimeNames must keep the order of that
  // enum. It is captured by value because the tap comes long after the loop has ended.
  for (std::size_t i = 0; i < kBedtimeNames.size(); ++i)
    if (DisplayObject* c = choice(kBedtimeNames[i]))
      c->on_tap("chooseBedtime", [this, i](const TapEvent&) { chooseBedtime(BedtimeChoice(i)); });
  for (bool on : {true, false})
    if (DisplayObject* c = choice(on ? kReportingOnName : kReportingOffName))
      c->on_tap("chooseRecording", [this, on](const TapEvent&) { chooseRecording(on); });
  show_choices();
}

void HelpScreen::closeParents() {
  if (!parentsPanel) return;
  // With the panel gone, the stack below it is numbered as when back_index_ was saved, so the
  // button returns to its old place.
  app_.take_off(parentsPanel);
  app_.stage().root().set_child_index(app_.backBtn.get(), back_index_);
  app_.backBtn->off_tap("closeParents");
  app_.backBtn->on_tap("gotoMainFromHelp", [this](const TapEvent&) { gotoMainFromHelp(); });
  set_help_page_visible(true);
}

// Gives null when the panel is closed or lacks the name, and callers skip such a choice. A panel
// with no children at all is not logged for each name.
DisplayObject* HelpScreen::choice(const char* name) const {
  Container* panel = parentsPanel ? parentsPanel->as_container() : nullptr;
  DisplayObject* found = panel ? panel->child_by_name(name) : nullptr;
  if (panel && !found && panel->num_children() > 0) debug_line(std::string("ParentsPanel has no choice named ") + name);
  return found;
}

// With hummed songs chosen, chooseHummed goes to frame 2 and chooseSung to frame 1. A choice that
// is not a Clip has no frames to switch, but still gets its alpha and its touch setting.
void HelpScreen::show_choices() {
  auto show = [this](const char* name, bool on, bool usable = true) {
    DisplayObject* c = choice(name);
    if (!c) return;
    if (auto* clip = dynamic_cast<Clip*>(c)) clip->goto_and_stop(on ? kChoiceOn : kChoiceOff);
    c->set_alpha(usable ? 1 : kFixedAlpha);
    c->set_mouse_enabled(usable);
  };
  show(kSungName, app_.song_voice() == SongVoice::kSung);
  show(kHummedName, app_.song_voice() == SongVoice::kHummed);
  for (std::size_t i = 0; i < kBedtimeNames.size(); ++i) show(kBedtimeNames[i], app_.bedtime() == BedtimeChoice(i));
  // A run started with reporting off keeps it off: the switch shows so and cannot be moved.
  const bool allowed = app_.reporting().allowed();
  show(kReportingOnName, app_.recording(), allowed);
  show(kReportingOffName, !app_.recording(), allowed);
}

void HelpScreen::chooseSongVoice(SongVoice voice) {
  if (voice != app_.song_voice()) app_.set_song_voice(voice);
  show_choices();
}

void HelpScreen::chooseBedtime(BedtimeChoice choice) {
  app_.set_bedtime(choice);  // the count starts again, even for the same choice
  debug_line("Bedtime timer: " + std::string(kBedtimeNames[std::size_t(choice)]));
  show_choices();
}

// The panel is redrawn from the app's state and not from `on`, because set_recording leaves things
// unchanged when reporting is not allowed for the run.
void HelpScreen::chooseRecording(bool on) {
  if (on != app_.recording()) app_.set_recording(on);
  show_choices();
}

void HelpScreen::fill_faq_details() {
  Container* faq = faqcontent->as_container();
  if (!faq) return;
  // A dynamic_cast of null gives null, so a missing field and one of another type are both passed
  // over.
  if (auto* address = dynamic_cast<TextField*>(faq->child_by_name("supportAddressTxt")))
    address->set_text(std::string(kSupportAddress));
  if (auto* version = dynamic_cast<TextField*>(faq->child_by_name("versionTxt")))
    version->set_text("Lullabo " + appVersion);
}

std::string HelpScreen::support_link() const {
  return mailto_link(kSupportAddress, kSubject, "(Lullabo Version : " + appVersion + ")");
}

// The mail app may send this one to the background; handleDeactivate does not exit while the
// timeline is on the help frame.
void HelpScreen::supFun() { app_.platform().device.open_url(support_link()); }

void HelpScreen::gotoMainFromHelp() {
  app_.removeHomeBg();
  app_.removeBackButton();
  app_.take_off(supBtn);
  app_.take_off(parentsBtn);
  app_.take_off(parentsPanel);
  // The controller was given both the FAQ and its container, so it goes before either of them.
  faq_scroll.reset();
  faqcontent.reset();
  // take_off needs a DisplayPtr it can clear, and faqcontainer is a pointer to Sprite, so its hold
  // passes to a local of the right type.
  DisplayPtr container = faqcontainer;
  faqcontainer.reset();
  app_.take_off(container);
  app_.take_off(helpView);
  app_.timeline().go_to(kSceneMain, kFrameHome);
}

}  // namespace lullabo
