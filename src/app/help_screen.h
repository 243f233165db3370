// The help screen, behind the parental gate: questions and answers for
// parents that scroll under the finger inside the help panel's window, a
// button that opens an e-mail to support with the app's version in it, a
// button to the parents' corner, and a back button home. The parents' corner
// is the help screen's second page: a panel with the parents' choices (songs
// sung or hummed, the bedtime timer, reporting on or off), each shown at once
// and kept; its back button leads back to the questions. The home music plays
// on. It is the one screen that survives being sent to the background, so a
// parent can come back from the e-mail app.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/song_voice.h"
#include "platform/display_object.h"
#include "platform/scroll.h"

namespace lullabo {

class LullaboDocClassAndroid;

class HelpScreen {
 public:
  static constexpr double kNarrowMaxAspect = 1.5;  // up to this aspect, included, the narrow rule
  static constexpr double kPanelWidthNarrow = 0.8;
  static constexpr double kPanelHeightWide = 0.8;
  static constexpr double kPanelRaise = 0.1;  // of its own height, above the middle
  // The window of the panel through which the FAQ is seen, in shares of the panel.
  static constexpr double kViewLeft = 0.1, kViewTop = 0.17, kViewWidth = 0.8, kViewHeight = 0.7;
  static constexpr double kFaqWidth = 0.57;
  static constexpr double kSupportHeight = 0.1;
  static constexpr double kSupportGap = 0.08;  // of the screen height, below the panel
  static constexpr const char* kSubject = "Lullabo Support ( For Google Play )";
  // The parents' button, in the bottom right corner, clear of the panel and the support button.
  static constexpr double kParentsBtnHeight = 0.08;  // of the screen height
  // The parents' panel, as the help panel's rule, centred.
  static constexpr double kParentsWidthNarrow = 0.86;
  static constexpr double kParentsHeightWide = 0.8;
  static constexpr int kChoiceOff = 1, kChoiceOn = 2;  // the frames of a choice
  static constexpr double kFixedAlpha = 0.5;           // a choice that cannot be changed in this run
  // The choices' instance names in the parents' panel.
  static constexpr const char* kSungName = "chooseSung";
  static constexpr const char* kHummedName = "chooseHummed";
  static constexpr std::array<const char*, 5> kBedtimeNames = {"bedtimeOff", "bedtimeSong", "bedtime10", "bedtime20",
                                                               "bedtime30"};
  static constexpr const char* kReportingOnName = "reportingOn";
  static constexpr const char* kReportingOffName = "reportingOff";

  explicit HelpScreen(LullaboDocClassAndroid& app);

  void setHelpScreen();
  void supFun();
  void gotoMainFromHelp();
  // The parents' corner, and back to the questions.
  void showParents();
  void closeParents();
  bool parents_showing() const { return parentsPanel != nullptr; }
  // The parent's choices; the panel shows each at once.
  void chooseSongVoice(SongVoice voice);
  void chooseBedtime(BedtimeChoice choice);
  void chooseRecording(bool on);
  // The version the build declares, read once when the app is made.
  static std::string getAppVersion();
  // The link supFun opens: the support address, the subject and a body with the version.
  std::string support_link() const;
  // The screen's parts as they are laid out, for its art to be made before it shows.
  std::vector<std::pair<std::string, std::function<void(DisplayObject&)>>> parts();

  std::shared_ptr<DisplayObject> helpView, faqcontent, supBtn;
  DisplayPtr parentsBtn, parentsPanel;
  std::shared_ptr<Sprite> faqcontainer;
  Rect faqcontainerViewport;
  std::unique_ptr<ScrollController> faq_scroll;
  std::string appVersion;

 private:
  // The FAQ's own lines that carry the support address and the version.
  void fill_faq_details();
  void lay_out_panel(DisplayObject& panel);
  void lay_out_support(DisplayObject& button, const DisplayObject& panel);
  // Each choice of the panel on its frame, and tappable unless fixed for the run.
  void show_choices();
  DisplayObject* choice(const char* name) const;
  void set_help_page_visible(bool visible);

  LullaboDocClassAndroid& app_;
  int back_index_ = 0;  // the back arrow's place in the stack on the help page
};

}  // namespace lullabo
