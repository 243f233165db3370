// The parental gate over the home screen and the help screen behind it, on
// stand-in symbols and the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/lullabo_doc.h"
#include "app/support.h"
#include "app/version.h"
#include "app_harness.h"
#include "platform/clip.h"
#include "platform/debug.h"

namespace lullabo {
namespace {

// Drives the whole app object on the harness's device, stage and clock, going from the home screen
// through the parental gate to the help screen mostly by taps. start_at_home builds the app and
// runs the splash out, pass_gate answers the sum, and choose then works the parents' corner; each
// step needs the one before it. The platform and the reporting object outlive the app, so restart
// can destroy and rebuild it to see what was kept on disk. Results are read from the timeline
// frame, the stage's children, the screens' public fields and captured debug lines.
constexpr double kHomeMs = 6000;  // the splash is over

// Each TEST_F or TEST_P body is a subclass of its fixture, so protected inheritance is enough for
// the tests to use the harness's members directly.
class GateHelpTest : public ::testing::Test, protected test::AppHarness {
 protected:
  // The order of these three members matters. Reporting is built from analytics and the app from
  // reporting, and destruction runs backwards, so the app goes first, while the reporting it was
  // given still exists.
  LocalAnalytics analytics;
  Reporting reporting{analytics};
  std::unique_ptr<LullaboDocClassAndroid> app;

  GateHelpTest() { add_gate_and_help_symbols(); }

  // Area, architecture and stage size are set before the app is built, so its constructor already
  // meets them. A failed ASSERT in a helper like this returns from the helper only; the calling
  // test carries on and may then fail further down as well.
  void start_at_home(Point area = {1024, 768}, const char* arch = "x86") {
    device.area = area;
    device.described.cpu_architecture = arch;
    stage.set_size(area.x, area.y);
    app = std::make_unique<LullaboDocClassAndroid>(platform, reporting);
    run_ms(kHomeMs);
    ASSERT_EQ(app->timeline().current_frame(), kFrameHome);
  }
  void tap_on(const DisplayObject* o) {
    // Stops before centre_of dereferences a null pointer, so a button that is absent shows up as a
    // failed check and not as a crash.
    ASSERT_NE(o, nullptr);
    tap(centre_of(*o));
  }
  ParentalGate& gate() { return app->gate(); }
  HelpScreen& help() { return app->help(); }
  void open_gate() { tap_on(app->home().helpBtn.get()); }
  // "0"-"9" a digit key, "del", "ok", "sum" the two digits of the right answer
  // (the right answer passing has its own test below).
  void press_keys(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
      // Digit buttons lie in btnArray as 1 to 9 and then 0, hence (digit + 9) % 10: "1" gives
      // index 0 and "0" gives 9. "sum" calls press_keys again with the two digits of the answer,
      // so 17 + 8 becomes "2" and "5". Operands of 10 to 20 and 1 to 9 keep the sum between 11 and
      // 29, so it has two digits whatever is drawn.
      if (k == "del") tap_on(gate().btndel);
      else if (k == "ok") tap_on(gate().btnok);
      else if (k == "sum")
        press_keys({std::to_string((gate().firstNO + gate().secondNO) / 10),
                    std::to_string((gate().firstNO + gate().secondNO) % 10)});
      else tap_on(gate().btnArray[(std::stoi(k) + 9) % 10]);
    }
  }
  // Has to start on the home screen with the gate closed, and leaves the app on the help frame.
  // The sum is worked out from the operands after the gate has opened, because opening it draws a
  // new question.
  void pass_gate() {
    open_gate();
    press_keys({"sum", "ok"});
    ASSERT_EQ(app->timeline().current_frame(), kFrameHelp);
  }
  // A choice of the parents' corner, the page opened first if need be.
  DisplayObject* parents_choice(const char* name) {
    // Looking a choice up can therefore change the screen: the first lookup of a visit taps the
    // parents' button, later ones find the page already showing. Null comes back when there is no
    // panel or no child of that name.
    if (!help().parents_showing()) tap_on(help().parentsBtn.get());
    Container* panel = help().parentsPanel ? help().parentsPanel->as_container() : nullptr;
    return panel ? panel->child_by_name(name) : nullptr;
  }
  void choose(const char* name) { tap_on(parents_choice(name)); }
  // Children are stacked in index order, so the last one is in front. The root must have at least
  // one child.
  DisplayObject& top() { return *stage.root().child_at(stage.root().num_children() - 1); }
  int frame_of(const char* name) {
    auto* clip = dynamic_cast<Clip*>(parents_choice(name));
    // 0 stands for a choice that is absent or is not a Clip.
    return clip ? clip->current_frame() : 0;
  }
  void restart() {
    // The old app must be gone first. Assigning the new one straight away would build it while the
    // old one was still alive on the same platform and stage.
    app.reset();
    app = std::make_unique<LullaboDocClassAndroid>(platform, reporting);
    run_ms(kHomeMs);
  }
  // A snapshot of pointers, so comparing two of them checks that the very same objects are on the
  // stage in the same order, not merely similar ones. It must not be used to reach objects after
  // the app is destroyed.
  std::vector<DisplayObject*> screen_children() {
    std::vector<DisplayObject*> out;
    for (int i = 0; i < stage.root().num_children(); ++i) out.push_back(stage.root().child_at(i));
    return out;
  }
};

struct GateCase {
  const char* what;
  std::vector<std::string> keys;
  const char* answer_line;
  double delete_alpha, ok_alpha;
  std::vector<std::string> debug;  // after the question line
};

// WithParamInterface adds GetParam to a fixture that already derives from ::testing::Test, so the
// table tests keep all the helpers above.
class GateEntry : public GateHelpTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateEntry, TapsGiveTheAnswerLineButtonsAndDebugLinesOfTheTable) {
  const GateCase& c = GetParam();
  start_at_home();
  open_gate();
  const std::string question = gate().questionTxt->text();
  // Capture starts after the gate has opened, so the question's own line stays out and only what
  // the keys cause is compared.
  DebugCapture debug;
  press_keys(c.keys);
  EXPECT_EQ(debug.lines(), c.debug);
  ASSERT_TRUE(gate().is_open());
  EXPECT_EQ(app->timeline().current_frame(), kFrameHome);
  EXPECT_EQ(gate().wrongAnsTxt->text(), c.answer_line);
  // A wrong answer clears the entry but keeps the same question.
  EXPECT_EQ(gate().questionTxt->text(), question);
  EXPECT_EQ(gate().btndel->alpha(), c.delete_alpha);
  EXPECT_EQ(gate().btnok->alpha(), c.ok_alpha);
  // A button can be used exactly when it is opaque.
  EXPECT_EQ(gate().btndel->has_tap_handler(), c.delete_alpha == 1);
  EXPECT_EQ(gate().btnok->has_tap_handler(), c.ok_alpha == 1);
}

// "07" is wrong for whatever question is drawn, as the smallest sum is 10 + 1 = 11. An accepted
// digit logs two lines, the digit and its place; an ignored third digit logs only the first.
// Buttons without a tap handler log nothing, which is why the second row expects no lines.
INSTANTIATE_TEST_SUITE_P(
    Table, GateEntry,
    ::testing::Values(
        GateCase{"opened", {}, "Your Answer : ", 0.5, 0.5, {}},
        GateCase{"delete and OK do nothing yet", {"del", "ok"}, "Your Answer : ", 0.5, 0.5, {}},
        GateCase{"one digit", {"4"}, "Your Answer : 4_", 1, 0.5, {"4", "tens place : 4"}},
        GateCase{"OK waits for a second digit", {"4", "ok"}, "Your Answer : 4_", 1, 0.5, {"4", "tens place : 4"}},
        GateCase{"leading zero", {"0", "7"}, "Your Answer : 07", 1, 1, {"0", "tens place : 0", "7", "units place : 7"}},
        GateCase{"third digit ignored",
                 {"1", "2", "3"},
                 "Your Answer : 12",
                 1,
                 1,
                 {"1", "tens place : 1", "2", "units place : 2", "3"}},
        GateCase{"delete takes the last digit",
                 {"1", "2", "del"},
                 "Your Answer : 1_",
                 1,
                 0.5,
                 {"1", "tens place : 1", "2", "units place : 2", "inside second del"}},
        GateCase{"two deletes clear the entry",
                 {"1", "2", "del", "del"},
                 "Your Answer : ",
                 0.5,
                 0.5,
                 {"1", "tens place : 1", "2", "units place : 2", "inside second del", "inside first del"}},
        GateCase{"a wrong answer says so",
                 {"0", "7", "ok"},
                 "Incorrect answer. Please try again.",
                 0.5,
                 0.5,
                 {"0", "tens place : 0", "7", "units place : 7"}},
        GateCase{"the message stays until the next digit",
                 {"0", "7", "ok", "5"},
                 "Your Answer : 5_",
                 1,
                 0.5,
                 {"0", "tens place : 0", "7", "units place : 7", "5", "tens place : 5"}}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so "one digit" becomes
      // "onedigit"; the descriptions must still differ after this. The cast is needed because
      // isalnum is undefined for negative char values.
      std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return name;
    });

TEST_F(GateHelpTest, TheRightAnswerLeavesHomeForHelpWithTheMusicPlaying) {
  start_at_home();
  // Keeping the channel itself lets the checks below tell the same playback going on from a piece
  // stopped and started anew.
  const ChannelPtr music = app->home().animInsSoundChan;
  open_gate();
  EXPECT_EQ(app->btn_name, "help");
  EXPECT_EQ(gate().questionTxt->text(),
            "What is " + std::to_string(gate().firstNO) + " + " + std::to_string(gate().secondNO) + " ?");
  press_keys({"sum", "ok"});
  EXPECT_EQ(app->timeline().current_scene(), "Main");
  EXPECT_EQ(app->timeline().current_frame(), kFrameHelp);
  EXPECT_EQ(on_screen("cover"), nullptr);
  EXPECT_EQ(on_screen("parentalLock"), nullptr);
  EXPECT_EQ(on_screen("AnimalBackground"), nullptr);
  EXPECT_EQ(on_screen("animalSongsBtn"), nullptr);
  EXPECT_NE(on_screen("HelpViewPanel"), nullptr);
  EXPECT_EQ(app->home().animInsSoundChan, music);
  EXPECT_TRUE(music->playing());
}

// Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty string,
// so a choice that was not kept fails the comparison with its expected text.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each choice of the parents' corner: what its tap keeps, and what the next start reads.
struct ChoiceCase {
  const char* tap;
  const char* file;
  const char* kept;
  // Takes the app as an argument because it is asked twice: of the running app, and of the one
  // built after the restart.
  std::function<bool(LullaboDocClassAndroid&)> in_force;
};

TEST_F(GateHelpTest, TheParentsChoicesShowAtOnceAreKeptAndAreReadAtTheNextStart) {
  test::ScratchDir config;
  // Nothing here creates these two folder levels, so keeping the first choice also depends on the
  // app making them.
  platform.config_dir = config.path() / "xdg/lullabo";
  platform.config_floor = config.path();
  start_at_home();
  EXPECT_EQ(app->song_voice(), kDefaultSongVoice);
  EXPECT_EQ(app->bedtime(), kDefaultBedtime);
  EXPECT_TRUE(app->recording());
  // The order counts, since all rows share one folder and each starts from what the rows before it
  // left. "reportingOn" comes after "reportingOff" because recording is on by default and would
  // otherwise prove nothing.
  const ChoiceCase cases[] = {
      {"chooseHummed", kSongVoiceFile, "hummed\n",
       [](auto& a) { return a.song_voice() == SongVoice::kHummed && a.songs_folder().empty(); }},
      {"chooseSung", kSongVoiceFile, "sung\n",
       [](auto& a) { return a.song_voice() == SongVoice::kSung && a.songs_folder() == "sung/"; }},
      {"bedtime20", kBedtimeFile, "20\n", [](auto& a) { return a.bedtime() == BedtimeChoice::k20Minutes; }},
      {"bedtimeSong", kBedtimeFile, "song\n", [](auto& a) { return a.bedtime() == BedtimeChoice::kAfterThisSong; }},
      {"reportingOff", kRecordingFile, "off\n", [](auto& a) { return !a.recording(); }},
      {"reportingOn", kRecordingFile, "on\n", [](auto& a) { return a.recording(); }},
  };
  for (const ChoiceCase& c : cases) {
    // Needed in every round, as the restart at its end puts the app back on the home screen.
    pass_gate();
    choose(c.tap);
    EXPECT_TRUE(c.in_force(*app)) << c.tap;
    EXPECT_EQ(frame_of(c.tap), HelpScreen::kChoiceOn) << c.tap;  // shown at once, the others off
    EXPECT_EQ(read_file(*platform.config_dir / c.file), c.kept) << c.tap;
    restart();
    EXPECT_TRUE(c.in_force(*app)) << c.tap << " after a restart";
  }
  // No tap on a choice has happened since the last restart, so these frames come from the files
  // alone, and show that later rows did not disturb the voice or the bedtime.
  pass_gate();
  EXPECT_EQ(frame_of("chooseSung"), HelpScreen::kChoiceOn);
  EXPECT_EQ(frame_of("chooseHummed"), HelpScreen::kChoiceOff);
  EXPECT_EQ(frame_of("bedtimeSong"), HelpScreen::kChoiceOn);
  for (const char* other : {"bedtimeOff", "bedtime10", "bedtime20", "bedtime30"})
    EXPECT_EQ(frame_of(other), HelpScreen::kChoiceOff) << other;
}

// A settings file that cannot be used gives the default, and the next choice mends it.
struct BadSettingsCase {
  const char* what;
  std::function<void(const std::filesystem::path& dir)> spoil;
  int lines;  // "Setting ignored" lines at the start
};

TEST_F(GateHelpTest, MissingCorruptOrOddSettingsFilesGiveTheDefaults) {
  // Content that makes no sense is passed over silently, and "OFF" shows that the words must match
  // in case. Only something other than a plain file logs a line, one for each setting, hence 3 for
  // the folders and 1 for the device. /dev/zero has no end, so a start that read it to the end
  // would hang.
  const BadSettingsCase cases[] = {
      {"missing folder", [](const auto&) {}, 0},
      {"empty files",
       [](const auto& d) {
         for (const char* f : {kSongVoiceFile, kBedtimeFile, kRecordingFile}) std::ofstream(d / f);
       },
       0},
      {"unknown words",
       [](const auto& d) {
         std::ofstream(d / kSongVoiceFile) << "sung, please\n";
         std::ofstream(d / kBedtimeFile) << "15\n";
         std::ofstream(d / kRecordingFile) << "OFF\n";
       },
       0},
      {"cut or binary",
       [](const auto& d) {
         std::ofstream(d / kSongVoiceFile) << "su";
         // The explicit length keeps the zero byte, which a plain C string would drop, so the file
         // holds two bytes.
         std::ofstream(d / kBedtimeFile) << std::string("1\0", 2);
         std::ofstream(d / kRecordingFile) << std::string(100'000, 'o');
       },
       0},
      {"folders in their place",
       [](const auto& d) {
         for (const char* f : {kSongVoiceFile, kBedtimeFile, kRecordingFile}) std::filesystem::create_directory(d / f);
       },
       3},
      {"a device in its place", [](const auto& d) { std::filesystem::create_symlink("/dev/zero", d / kBedtimeFile); },
       1},
  };
  for (const BadSettingsCase& c : cases) {
    test::ScratchDir config;
    platform.config_dir = config.path() / "lullabo";
    if (std::string(c.what) != "missing folder") std::filesystem::create_directories(*platform.config_dir);
    c.spoil(*platform.config_dir);
    // Has to come before start_at_home, because the settings are read, and complaints logged,
    // while the app starts.
    DebugCapture debug;
    // start_at_home only assigns a new app, so the last round's app is destroyed here first, as in
    // restart.
    app.reset();
    start_at_home();
    EXPECT_EQ(app->song_voice(), kDefaultSongVoice) << c.what;
    EXPECT_EQ(app->bedtime(), kDefaultBedtime) << c.what;
    EXPECT_TRUE(app->recording()) << c.what;
    EXPECT_EQ(
        std::ranges::count_if(debug.lines(), [](const std::string& l) { return l.starts_with("Setting ignored: "); }),
        c.lines)
        << c.what;
    if (c.lines > 0) continue;  // a folder in the file's place stays, and a choice is not kept
    pass_gate();
    choose("bedtime30");
    EXPECT_EQ(read_file(*platform.config_dir / kBedtimeFile), "30\n") << c.what;
    restart();
    EXPECT_EQ(app->bedtime(), BedtimeChoice::k30Minutes) << c.what;
  }
}

TEST_F(GateHelpTest, WithoutAConfigFolderAChoiceLastsTheRun) {
  start_at_home();
  pass_gate();
  choose("chooseSung");
  EXPECT_EQ(app->song_voice(), SongVoice::kSung);
  EXPECT_EQ(app->songs_folder(), "sung/");
}

TEST_F(GateHelpTest, TheParentsCornerIsASecondPageWhoseBackArrowLeadsBackToTheQuestions) {
  start_at_home();
  pass_gate();
  const std::vector<DisplayObject*> help_page = screen_children();
  tap_on(help().parentsBtn.get());
  ASSERT_TRUE(help().parents_showing());
  // The cast gives the braced list a single element type, without which the loop would not
  // compile.
  for (DisplayObject* o : {help().helpView.get(), static_cast<DisplayObject*>(help().faqcontainer.get()),
                           help().supBtn.get(), help().parentsBtn.get()})
    EXPECT_FALSE(o->visible());
  EXPECT_EQ(stage.tap_target_at(centre_of(*help().supBtn)), nullptr);  // hidden: no e-mail from here
  EXPECT_EQ(&top(), app->backBtn.get());
  // The first tap on the arrow closes only the parents' page and the frame stays at help; the
  // second one, below, leaves for home.
  tap_on(app->backBtn.get());
  EXPECT_FALSE(help().parents_showing());
  EXPECT_EQ(app->timeline().current_frame(), kFrameHelp);
  EXPECT_EQ(screen_children(), help_page);
  for (DisplayObject* o : help_page) EXPECT_TRUE(o->visible());
  tap_on(app->backBtn.get());
  EXPECT_EQ(app->timeline().current_frame(), kFrameHome);
}

TEST_F(GateHelpTest, ReportingOffRecordsNothingMoreAndARunWithoutReportingCannotTurnItOn) {
  start_at_home();
  const std::size_t before = analytics.events().size();
  pass_gate();
  choose("reportingOff");
  EXPECT_FALSE(app->recording());
  reporting.logEvent("sheep Song Started.");
  // Still equal to the count taken at home, so neither passing the gate nor the choice itself
  // records an event. The same holds for turning reporting on again, after which only the song
  // event is added.
  EXPECT_EQ(analytics.events().size(), before);
  choose("reportingOn");
  reporting.logEvent("sheep Song Started.");
  EXPECT_EQ(analytics.events().size(), before + 1);

  Reporting off_for_the_run{analytics, nullptr, ReportingSettings{.allowed = false}};
  app.reset();
  app = std::make_unique<LullaboDocClassAndroid>(platform, off_for_the_run);
  run_ms(kHomeMs);
  pass_gate();
  EXPECT_FALSE(app->recording());
  EXPECT_EQ(frame_of("reportingOff"), HelpScreen::kChoiceOn);
  EXPECT_FALSE(parents_choice("reportingOn")->mouse_enabled());
  // Goes past the disabled button to check that the app itself refuses, not just the screen.
  app->set_recording(true);
  EXPECT_FALSE(app->recording());
  // This app was built on off_for_the_run, a local that ends with the test, while the fixture's
  // app member would live on after it.
  app.reset();
}

TEST_F(GateHelpTest, CancelLeavesTheHomeScreenAsItWasAndReopeningAsksAgain) {
  start_at_home();
  const std::vector<DisplayObject*> home = screen_children();
  const ChannelPtr music = app->home().animInsSoundChan;
  std::vector<std::pair<int, int>> questions;
  for (const char* how : {"cover", "back"}) {
    open_gate();
    questions.push_back({gate().firstNO, gate().secondNO});
    tap_on(app->home().animalBtn.get());  // under the cover: no song starts
    EXPECT_EQ(app->timeline().current_frame(), kFrameHome) << how;
    press_keys({"1"});
    // The bottom left corner belongs to the cover alone, clear of the gate's keys. Either way out
    // is taken with one digit already entered.
    if (std::string(how) == "cover") tap({5, app->_height - 5});
    else tap_on(app->backBtn.get());
    EXPECT_FALSE(gate().is_open()) << how;
    EXPECT_EQ(app->backBtn, nullptr) << how;
    EXPECT_EQ(screen_children(), home) << how;
    EXPECT_EQ(app->home().animInsSoundChan, music) << how;
    EXPECT_TRUE(music->playing()) << how;
    EXPECT_EQ(app->timeline().current_frame(), kFrameHome) << how;
  }
  // There are 11 × 9 = 99 possible questions, so two in a row can match by chance. A change in how
  // many random numbers are drawn before this point may upset the check.
  EXPECT_NE(questions[0], questions[1]);  // a new question each time (as this seed draws them)
}

TEST_F(GateHelpTest, OperandsCoverTheirRangesEvenly) {
  start_at_home();
  std::map<int, int> first, second;
  // A multiple of both 11 and 9, so the even shares are whole: 1800 for each first operand and
  // 2200 for each second. The tenth allowed either way, 180 and 220, is over four standard
  // deviations, yet a range whose end values came up half as often would fail.
  constexpr int kDraws = 19'800;
  for (int i = 0; i < kDraws; ++i) {
    gate().createTwoRandomNumbers();
    ++first[gate().firstNO];
    ++second[gate().secondNO];
  }
  // Fatal checks, because begin() and rbegin() below must not be dereferenced on an empty map.
  ASSERT_EQ(first.size(), 11u);
  ASSERT_EQ(second.size(), 9u);
  EXPECT_EQ(first.begin()->first, 10);
  EXPECT_EQ(first.rbegin()->first, 20);
  EXPECT_EQ(second.begin()->first, 1);
  EXPECT_EQ(second.rbegin()->first, 9);
  for (const auto& [value, n] : first) EXPECT_NEAR(n, kDraws / 11.0, 0.1 * kDraws / 11.0) << value;
  for (const auto& [value, n] : second) EXPECT_NEAR(n, kDraws / 9.0, 0.1 * kDraws / 9.0) << value;
}

struct PanelCase {
  const char* what;
  Point screen;
  double panel_width;  // the panel is 1800 x 1000 here
};

class HelpPanel : public GateHelpTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(HelpPanel, TakesItsRuleAndPlacesTheWindowTheFaqAndTheSupportButton) {
  const PanelCase& c = GetParam();
  start_at_home(c.screen);
  pass_gate();
  const DisplayObject& panel = *help().helpView;
  const double pw = panel.width(), ph = panel.height();
  EXPECT_NEAR(pw, c.panel_width, 1e-6) << c.what;
  EXPECT_NEAR(ph, pw * 1000 / 1800, 1e-6) << c.what;
  EXPECT_NEAR(panel.x(), c.screen.x / 2, 1e-9);
  EXPECT_NEAR(panel.y(), c.screen.y / 2 - 0.1 * ph, 1e-9);
  // The panel is placed by its centre, so half its size is taken off to reach its corner. On 1024
  // x 768 it is 819.2 wide and about 455.1 high, with its corner near (102.4, 110.9); the window
  // then truncates to x 184, y 188, width 655 and height 318.
  const double left = panel.x() - pw / 2, top = panel.y() - ph / 2;
  const Rect view = help().faqcontainerViewport;
  EXPECT_EQ(view.x, std::trunc(left + 0.1 * pw));
  EXPECT_EQ(view.y, std::trunc(top + 0.17 * ph));
  EXPECT_EQ(view.width, std::trunc(0.8 * pw));
  EXPECT_EQ(view.height, std::trunc(0.7 * ph));
  EXPECT_EQ(help().faqcontainer->x(), view.x);
  EXPECT_EQ(help().faqcontainer->y(), view.y);
  EXPECT_NEAR(help().faqcontent->width(), 0.57 * c.screen.x, 1e-6);
  EXPECT_EQ(help().faqcontent->y(), 0);
  EXPECT_NEAR(help().supBtn->height(), 0.1 * c.screen.y, 1e-6);
  EXPECT_NEAR(help().supBtn->y(), top + ph + 0.08 * c.screen.y, 1e-9);
  // The parents' button: whole on the screen, clear of the panel and the support button.
  const DisplayObject& choice = *help().parentsBtn;
  const Rect switch_box =
      Rect::from(choice.x() - choice.width() / 2, choice.y() - choice.height() / 2, choice.width(), choice.height());
  const Rect panel_box = Rect::from(left, top, pw, ph);
  const DisplayObject& sup = *help().supBtn;
  const Rect support_box = Rect::from(sup.x() - sup.width() / 2, sup.y() - sup.height() / 2, sup.width(), sup.height());
  // Two boxes are apart if one ends before the other begins on either axis. Touching edges count
  // as apart.
  const auto apart = [](const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  EXPECT_GE(switch_box.x, 0);
  EXPECT_LE(switch_box.x + switch_box.width, c.screen.x);
  EXPECT_LE(switch_box.y + switch_box.height, c.screen.y);
  EXPECT_TRUE(apart(switch_box, panel_box)) << c.what;
  EXPECT_TRUE(apart(switch_box, support_box)) << c.what;
  // Stacked home background, back button, panel, the FAQ's container, support button, parents' button.
  const std::vector<DisplayObject*> want = {
      app->timeline().clip().get(), app->homeBg.get(),   app->backBtn.get(),     help().helpView.get(),
      help().faqcontainer.get(),    help().supBtn.get(), help().parentsBtn.get()};
  EXPECT_EQ(screen_children(), want);
  // The parents' page: its panel whole on the screen and clear of the back arrow.
  tap_on(help().parentsBtn.get());
  const Rect parents = help().parentsPanel->bounds_in(nullptr);
  const Rect back = app->backBtn->bounds_in(nullptr);
  EXPECT_GE(parents.x, 0) << c.what;
  EXPECT_GE(parents.y, 0) << c.what;
  EXPECT_LE(parents.x + parents.width, c.screen.x) << c.what;
  EXPECT_LE(parents.y + parents.height, c.screen.y) << c.what;
  EXPECT_TRUE(apart(parents, back)) << c.what;
}

// The narrow screens take 0.8 of the width, 1200 giving 960. The wide one takes 0.8 of the height,
// 864, and stretches it by the panel's shape to 1555.2, which differs from 0.8 of 1920, 1536, so
// the row can tell the two rules apart.
INSTANTIATE_TEST_SUITE_P(Aspects, HelpPanel,
                         ::testing::Values(PanelCase{"4:3 narrow", {1024, 768}, 0.8 * 1024},
                                           PanelCase{"1.5 still narrow", {1200, 800}, 0.8 * 1200},
                                           PanelCase{"16:9 wide", {1920, 1080}, 0.8 * 1080 * 1.8}));

TEST_F(GateHelpTest, TheFaqScrollsUnderTheFingerWithinItsEndsAndStartsAtTheTopEachVisit) {
  start_at_home();
  pass_gate();
  const Rect view = help().faqcontainerViewport;
  // Starts 10 above the window's lower edge and moves up 30 at a time. On this screen that is from
  // y 496 to 196, still inside the window, whose top is at 188.
  const Point start{view.x + view.width / 2, view.y + view.height - 10};
  stage.press(start);
  for (int i = 1; i <= 10; ++i) {
    run_ms(20);
    stage.move({start.x, start.y - 30.0 * i});
  }
  stage.release({start.x, start.y - 300});
  EXPECT_GT(help().faq_scroll->offset(), 0);
  run_ms(5000);  // the flick has glided on and come to rest
  const double offset = help().faq_scroll->offset();
  // The finger travelled 300, so the text must have followed nearly all the way, with the glide
  // free to add more up to max_offset.
  EXPECT_GT(offset, 290);
  EXPECT_LE(offset, help().faq_scroll->max_offset());
  EXPECT_NEAR(help().faqcontent->y(), -offset, 1e-9);

  tap_on(app->backBtn.get());
  EXPECT_EQ(app->timeline().current_frame(), kFrameHome);
  EXPECT_EQ(on_screen("HelpViewPanel"), nullptr);
  EXPECT_EQ(on_screen("HomeBg"), nullptr);
  EXPECT_EQ(app->backBtn, nullptr);
  // The scroller goes with the screen, so it may be used again only after the next pass_gate.
  EXPECT_EQ(help().faq_scroll, nullptr);
  pass_gate();
  EXPECT_EQ(help().faq_scroll->offset(), 0);
  EXPECT_EQ(help().faqcontent->y(), 0);
}

TEST_F(GateHelpTest, SupportOpensTheMailLinkWithTheVersionEncodedAndTheFaqNamesBoth) {
  start_at_home();
  EXPECT_EQ(help().appVersion, kAppVersion);
  // Changed before the gate is passed, so that the help screen picks it up on entry. The text is
  // chosen for its encoding: a space becomes %20, the plus %2B, since a bare one can be read as a
  // space, and é its two UTF-8 bytes, %C3%A9.
  help().appVersion = "2.0 beta+1 (é)";
  pass_gate();
  auto* faq = help().faqcontent->as_container();
  EXPECT_EQ(dynamic_cast<TextField*>(faq->child_by_name("versionTxt"))->text(), "Lullabo 2.0 beta+1 (é)");
  EXPECT_EQ(dynamic_cast<TextField*>(faq->child_by_name("supportAddressTxt"))->text(), kSupportAddress);
  tap_on(help().supBtn.get());
  ASSERT_EQ(device.urls.size(), 1u);
  EXPECT_EQ(device.urls[0], "mailto:" + std::string(kSupportAddress) +
                                "?subject=Lullabo%20Support%20%28%20For%20Google%20Play%20%29"
                                "&body=%28Lullabo%20Version%20%3A%202.0%20beta%2B1%20%28%C3%A9%29%29");
}

// The two deactivations differ by the screen they meet. On the help screen the app stays and only
// its sound stops; with the gate open over home it exits. Going back home in between does not
// bring the music back.
TEST_F(GateHelpTest, OnArmTheHelpScreenOutlivesTheBackgroundButItsMusicDoesNot) {
  start_at_home({1024, 768}, "ARM");
  pass_gate();
  const std::vector<DisplayObject*> help_screen = screen_children();
  device.deactivate();
  EXPECT_EQ(device.exits, 0);
  EXPECT_EQ(audio.playing_count(), 0);
  EXPECT_EQ(screen_children(), help_screen);
  run_ms(1000);
  tap_on(app->backBtn.get());
  EXPECT_EQ(app->timeline().current_frame(), kFrameHome);
  run_ms(1000);
  EXPECT_EQ(audio.playing_count(), 0);  // the home music waits for a visit to the player
  open_gate();
  device.deactivate();  // the gate counts as the home screen
  EXPECT_EQ(device.exits, 1);
}

}  // namespace
}  // namespace lullabo
