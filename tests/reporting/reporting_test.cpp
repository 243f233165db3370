// Start-up reporting with each kind of social SDK, the login-state lines, and
// the song starts and session end of a run of the app.
#include "reporting/reporting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/debug.h"
#include "reporting_doubles.h"
#include "stand_in_player.h"

namespace lullabo {
namespace {

using test::CallLog;

// Start-up must hand this key to the analytics client yet never print it, so a test can search the
// debug lines for the literal. The same goes for the id below.
constexpr const char* kKey = "ABCDEFGHIJ0123456789";
constexpr const char* kAppId = "1234567890123456";

// One expected entry per kind, in the order of kSocialEventKinds and numbered by the enum's
// integer value. A kind added to that list lengthens the expectation by itself, so start-up must
// then listen for it too.
const CallLog kListeners = [] {
  CallLog l;
  for (SocialEventKind k : kSocialEventKinds) l.push_back("social listen " + std::to_string(int(k)));
  return l;
}();

// Flattens the parts in order. An empty part adds nothing, which is how a case without an init
// call leaves no gap between the bridge and the listeners.
CallLog joined(std::initializer_list<CallLog> parts) {
  CallLog all;
  for (const CallLog& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// One setup of the social double with everything start-up should then do. The two flags are
// independent: on_device false stops the SDK being initialised, while on_platform false only adds
// a line.
struct StartCase {
  const char* name;
  bool on_platform;
  bool on_device;
  const char* app_id;
  std::vector<std::string> lines;
  CallLog social_calls;  // between creating the bridge and the listeners
};

class StartUp : public ::testing::TestWithParam<StartCase> {};

// Both doubles write into the same CallLog, so one comparison also fixes the order between the two
// services. The capture has to exist before start(), or the start-up lines would be missed.
TEST_P(StartUp, SocialSdkThenSessionInOrderWithTheirLines) {
  const StartCase& c = GetParam();
  CallLog calls;
  test::RecordingAnalytics analytics(calls);
  test::SocialDouble social(calls);
  social.on_platform = c.on_platform;
  social.on_device = c.on_device;
  Reporting reporting(analytics, &social, {.analytics_key = kKey, .social_app_id = c.app_id});
  DebugCapture debug;
  reporting.start();
  EXPECT_EQ(debug.lines(), c.lines);
  // Listeners are expected even when the SDK was not initialised. The social event comes before
  // the analytics session opens, and the session opens before its first event is logged.
  EXPECT_EQ(calls, joined({{"social bridge"},
                           c.social_calls,
                           kListeners,
                           {"social Lullabo App Started", std::string("analytics start ") + kKey,
                            "analytics Android: Lullabo App started."}}));
  // The exact comparison above covers today's wording; this search still catches the key or the id
  // if someone changes both a message and its expected text.
  for (const std::string& line : debug.lines()) {
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    EXPECT_EQ(line.find(kAppId), std::string::npos) << line;
  }
}

// The placeholder id counts as no id: a line asks for a real one and no init call follows. With
// the platform unsupported but the device supported, the extra line comes first and initialisation
// still goes ahead. The example event line ends every case.
INSTANTIATE_TEST_SUITE_P(
    Sdks, StartUp,
    ::testing::Values(
        StartCase{"initialised",
                  true,
                  true,
                  kAppId,
                  {"Social SDK bridge version double-7.1", "Initialising the social SDK",
                   "Social SDK initialised, bridge version double-7.1", "Sending example custom app event ..."},
                  {std::string("social init ") + kAppId}},
        StartCase{"placeholder_id",
                  true,
                  true,
                  "YOUR_FACEBOOK_APP_ID",
                  {"Social SDK bridge version double-7.1",
                   "Set the social application id (LULLABO_SOCIAL_APP_ID) to initialise the social SDK",
                   "Sending example custom app event ..."},
                  {}},
        StartCase{"device_unsupported",
                  true,
                  false,
                  kAppId,
                  {"Social SDK bridge version double-7.1", "The social network is not supported on this device",
                   "Sending example custom app event ..."},
                  {}},
        StartCase{"platform_unsupported",
                  false,
                  true,
                  kAppId,
                  {"Social SDK is not supported on this platform", "Social SDK bridge version double-7.1",
                   "Initialising the social SDK", "Social SDK initialised, bridge version double-7.1",
                   "Sending example custom app event ..."},
                  {std::string("social init ") + kAppId}}),
    [](const auto& info) { return std::string(info.param.name); });

// With a null social SDK the expected lines carry DesktopSocialSdk's version and report both
// platform and device as unsupported. A usable app id is passed, so the absence of an initialising
// line comes from the device and not from the id. The analytics session must open all the same.
TEST(StartUpOnTheDesktop, SaysTheSdkIsMissingAndStillStartsTheSession) {
  LocalAnalytics analytics;
  Reporting reporting(analytics, nullptr, {.analytics_key = kKey, .social_app_id = kAppId});
  DebugCapture debug;
  reporting.start();
  EXPECT_EQ(debug.lines(),
            (std::vector<std::string>{"Social SDK is not supported on this platform",
                                      "Social SDK bridge version " + std::string(DesktopSocialSdk::kBridgeVersion),
                                      "The social network is not supported on this device",
                                      "Sending example custom app event ..."}));
  EXPECT_TRUE(analytics.in_session());
  EXPECT_EQ(analytics.events(), std::vector<std::string>{"Android: Lullabo App started."});
}

struct LoginCase {
  const char* name;
  SocialEvent event;
  const char* line;
};

class LoginState : public ::testing::TestWithParam<LoginCase> {};

// Events arrive through the listeners that start() adds, so it has to run before send(). Clearing
// the log and creating the capture only afterwards leaves just what the event itself caused. The
// double's declined and granted lists supply the permission parts of the expected lines.
TEST_P(LoginState, WritesOneLineAndDoesNothingElse) {
  CallLog calls;
  test::RecordingAnalytics analytics(calls);
  test::SocialDouble social(calls);
  social.declined = {"email", "user_photos"};
  social.granted = {"user_friends"};
  Reporting reporting(analytics, &social);
  reporting.start();
  calls.clear();
  DebugCapture debug;
  social.send(GetParam().event);
  EXPECT_EQ(debug.lines(), std::vector<std::string>{GetParam().line});
  EXPECT_TRUE(calls.empty());
}

// A failure with fixed details, which the expected lines show as "network down", "notify user:
// yes" and "category: transient". Only the kind and the permissions vary.
SocialEvent failed(SocialEventKind kind, std::vector<std::string> permissions = {}) {
  return {kind, "network down", true, "transient", std::move(permissions)};
}

// The user_friends answer belongs to the login line and the four permission lines, not to logout,
// cancellation or a failed login. An empty permission list still prints its brackets, as in
// "updated: []".
INSTANTIATE_TEST_SUITE_P(
    Events, LoginState,
    ::testing::Values(LoginCase{"logged_in",
                                {SocialEventKind::kLoggedIn},
                                "Social login, bridge version double-7.1, declined permissions [email, user_photos], "
                                "user_friends granted: yes"},
                      LoginCase{"logged_out", {SocialEventKind::kLoggedOut}, "Social logout"},
                      LoginCase{"cancelled", {SocialEventKind::kLoginCancelled}, "Social login cancelled"},
                      LoginCase{"login_failed", failed(SocialEventKind::kLoginFailed),
                                "Social login failed: network down, notify user: yes, category: transient"},
                      LoginCase{"read_failed", failed(SocialEventKind::kReadPermissionsFailed, {"user_likes"}),
                                "Social read permissions failed: network down, notify user: yes, category: transient, "
                                "permissions [user_likes], user_friends granted: yes"},
                      LoginCase{
                          "publish_failed", failed(SocialEventKind::kPublishPermissionsFailed, {"publish_actions"}),
                          "Social publish permissions failed: network down, notify user: yes, category: transient, "
                          "permissions [publish_actions], user_friends granted: yes"},
                      LoginCase{"read_updated",
                                {SocialEventKind::kReadPermissionsUpdated, "", false, "", {"email", "user_likes"}},
                                "Social read permissions updated: [email, user_likes], user_friends granted: yes"},
                      LoginCase{"publish_updated",
                                {SocialEventKind::kPublishPermissionsUpdated, "", false, "", {}},
                                "Social publish permissions updated: [], user_friends granted: yes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The app's reports after start-up: song starts to both services, the end of the session.
class AppReports : public ::testing::Test, protected test::StandInPlayer {
 protected:
  // Declaration order matters: the doubles keep writing to calls, and reporting uses both doubles,
  // so each must be built before its users and destroyed after them.
  CallLog calls;
  test::RecordingAnalytics analytics{calls};
  test::SocialDouble social{calls};
  Reporting reporting{analytics, &social, {.analytics_key = kKey, .social_app_id = kAppId}};

  // The device description is filled in before the app starts. Start-up calls are then dropped, so
  // each test compares only what its own actions reported.
  void SetUp() override {
    device.described.cpu_architecture = "ARM";
    start(reporting);
    calls.clear();
  }
};

// The first run ends 100 ms into wolf, and one more song length ends 100 ms into zebra, clear of
// the exact changeover. Each start reaches analytics first, with the lower-case key, then the
// social SDK with a capitalised name.
TEST_F(AppReports, OxThenTwoAutoAdvancesReportOxWolfZebraToBoth) {
  enter("ox");
  run_ms(kSongMs + 100);
  run_ms(kSongMs);
  EXPECT_EQ(bound_key(), "zebra");
  EXPECT_EQ(calls, (CallLog{"analytics Android: ox Song Started.", "social Ox Song Started",
                            "analytics Android: wolf Song Started.", "social Wolf Song Started",
                            "analytics Android: zebra Song Started.", "social Zebra Song Started"}));
}

// The social name can't be had by capitalising the key; this pins both spellings, since a change
// to either would rename an event.
TEST_F(AppReports, GorillaKeepsItsKeyForAnalyticsAndItsOwnSpellingForTheSocialEvent) {
  enter("gorilla");
  EXPECT_EQ(calls, (CallLog{"analytics Android: gorilla Song Started.", "social Gorrila Song Started"}));
}

// Reports are not filtered for repeats: two starts of one song, 500 ms apart, give four calls.
TEST_F(AppReports, PickingThePlayingSongReportsItAgain) {
  enter("pig");
  run_ms(500);
  pick("pig");
  EXPECT_EQ(calls, (CallLog{"analytics Android: pig Song Started.", "social Pig Song Started",
                            "analytics Android: pig Song Started.", "social Pig Song Started"}));
}

// Answering yes in the dialog leads back to the home frame, which the jump to the help frame
// starts from. After deactivation, songs picked by hand and songs reached by auto-advance are
// still reported, but no second "analytics start" may appear.
TEST_F(AppReports, DeactivationEndsTheSessionAndNothingStartsAnother) {
  enter("sheep");
  app->player().dialogBoxPopUp();
  tap(centre_of(*app->player().dlgbox->as_container()->find("dialogBox.btndialogyes")));
  ASSERT_EQ(app->timeline().current_frame(), kFrameHome);
  app->timeline().go_to(kSceneMain, kFrameHelp);  // the one screen that survives it
  device.deactivate();
  EXPECT_EQ(device.exits, 0);
  app->timeline().go_to(kSceneMain, kFrameHome);
  enter("elephant");
  run_ms(kSongMs + 100);
  EXPECT_EQ(calls, (CallLog{"analytics Android: sheep Song Started.", "social Sheep Song Started", "analytics end",
                            "analytics Android: elephant Song Started.", "social Elephant Song Started",
                            "analytics Android: gorilla Song Started.", "social Gorrila Song Started"}));
}

}  // namespace
}  // namespace lullabo
