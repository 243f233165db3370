// The help screen, behind the parental gate: questions and answers for
// parents that scroll under the finger inside the help panel's window, a
// button that opens an e-mail to support with the app's version in it, the
// parent's choice of "sung" or "hummed" songs, and a back button home. The home music plays on. It is the one screen that
// survives being sent to the background, so a parent can come back from the
// e-mail app.
#pragma once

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
  // The songs switch, in the bottom right corner, clear of the panel and the support button.
  static constexpr double kChoiceHeight = 0.075;        // of the screen height
  static constexpr double kChoiceSegmentWidth = 2.4;    // of its height
  static constexpr double kChoiceTextSize = 0.42;       // of its height
  static constexpr double kChoiceRim = 0.06;            // of its height
  static constexpr double kChoicePad = 0.25;            // of its height
  static constexpr std::uint32_t kChoiceInk = 0x3D3346;     // the panel's outline and text
  static constexpr std::uint32_t kChoicePaper = 0xFFF4DE;   // the panel's cream
  static constexpr std::uint32_t kChoiceChosen = 0xC2527A;  // the questions' rose
  static constexpr const char* kChoiceCaption = "Songs";
  static constexpr const char* kSungText = "sung";
  static constexpr const char* kHummedText = "hummed";

  explicit HelpScreen(LullaboDocClassAndroid& app);

  void setHelpScreen();
  void supFun();
  void gotoMainFromHelp();
  // The parent picks sung or hummed songs; the switch shows the choice at once.
  void chooseSongVoice(SongVoice voice);
  // The version the build declares, read once when the app is made.
  static std::string getAppVersion();
  // The link supFun opens: the support address, the subject and a body with the version.
  std::string support_link() const;
  // The screen's parts as they are laid out, for its art to be made before it shows.
  std::vector<std::pair<std::string, std::function<void(DisplayObject&)>>> parts();

  std::shared_ptr<DisplayObject> helpView, faqcontent, supBtn;
  std::shared_ptr<Sprite> songChoice, sungBtn, hummedBtn;
  std::shared_ptr<Sprite> faqcontainer;
  Rect faqcontainerViewport;
  std::unique_ptr<ScrollController> faq_scroll;
  std::string appVersion;

 private:
  // The FAQ's own lines that carry the support address and the version.
  void fill_faq_details();
  void add_song_choice();
  void lay_out_panel(DisplayObject& panel);
  void lay_out_support(DisplayObject& button, const DisplayObject& panel);

  LullaboDocClassAndroid& app_;
};

}  // namespace lullabo
