// The app's reports of its own use: one analytics session per run and named
// events, plus named app events for a social network's SDK where there is
// one. Nothing here identifies a child or a device, and nothing in the app
// depends on what the services answer.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reporting/settings.h"
#include "reporting/social_sdk.h"

namespace lullabo {

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  virtual void start_session(std::string_view key) = 0;
  virtual void end_session() = 0;
  virtual void log_event(std::string_view name) = 0;
};

// Keeps the session and its events in memory and sends nothing anywhere.
class LocalAnalytics final : public AnalyticsClient {
 public:
  void start_session(std::string_view) override { in_session_ = true; }
  void end_session() override { in_session_ = false; }
  void log_event(std::string_view name) override { events_.emplace_back(name); }
  bool in_session() const { return in_session_; }
  const std::vector<std::string>& events() const { return events_; }

 private:
  bool in_session_ = false;
  std::vector<std::string> events_;
};

// Reporting switched off: nothing is kept, written or sent.
class NoAnalytics final : public AnalyticsClient {
 public:
  void start_session(std::string_view) override {}
  void end_session() override {}
  void log_event(std::string_view) override {}
};

inline constexpr std::string_view kAppStartedEvent = "Lullabo App Started";
// The social app event of each song, in song-list order.
inline constexpr std::array<std::string_view, 10> kSongStartedEvents = {
    "Sheep Song Started",    "Elephant Song Started", "Gorrila Song Started", "Moose Song Started",
    "Kangaroo Song Started", "Ox Song Started",       "Wolf Song Started",    "Zebra Song Started",
    "Pig Song Started",      "Squirrel Song Started"};

struct ReportingSettings {
  // The social SDK's sample id; while it is set the SDK stays uninitialised.
  static constexpr std::string_view kSocialAppIdPlaceholder = "YOUR_FACEBOOK_APP_ID";
  std::string analytics_key{kAnalyticsKey};
  std::string social_app_id{kSocialAppId};
  // False for a run started with --no-reporting: nothing is recorded, whatever the parent's switch says.
  bool allowed = true;
};

class Reporting {
 public:
  static constexpr std::string_view kEventPrefix = "Android: ";
  static constexpr std::string_view kStartedText = "Lullabo App started.";
  static constexpr std::string_view kSongStartedSuffix = " Song Started.";
  // The permission whose grant the login-state lines mention.
  static constexpr std::string_view kFriendsPermission = "user_friends";

  // Without `social`, the desktop's SDK, which does nothing.
  explicit Reporting(AnalyticsClient& analytics, SocialSdk* social = nullptr, ReportingSettings settings = {});

  // Start-up: the social SDK, then the analytics session and its first event.
  void start();
  void startSession();
  void endSession();
  void logEvent(std::string_view text);
  // The parent's switch: off, nothing more is recorded from now on (the
  // session is not closed: that too would be a record); on again, a session
  // starts if none has. Before start(), it decides whether start() records.
  void set_recording(bool on);
  // Whether events are recorded now: the switch is on and the run allows it.
  bool recording() const { return recording_ && settings_.allowed; }
  bool allowed() const { return settings_.allowed; }
  void log(std::string_view text);
  // The social app event of the song at `index` in the song list.
  void song_started(int index);
  void onFacebookEvent(const SocialEvent& event);

 private:
  AnalyticsClient& analytics_;
  DesktopSocialSdk desktop_;
  SocialSdk& social_;
  ReportingSettings settings_;
  bool recording_ = true;
  bool started_ = false;     // start() has run
  bool in_session_ = false;  // a session was started and not ended
};

}  // namespace lullabo
