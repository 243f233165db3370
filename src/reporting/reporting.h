// The app's reports of its own use: one analytics session per run and named
// events, plus named app events for a social network's SDK where there is
// one. Nothing here identifies a child or a device, and nothing in the app
// depends on what the services answer.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lullabo {

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  virtual void start_session(std::string_view key) = 0;
  virtual void end_session() = 0;
  virtual void log_event(std::string_view name) = 0;
};

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual void log_app_event(std::string_view name) = 0;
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

// The social app event of each song, in song-list order.
inline constexpr std::array<std::string_view, 10> kSongStartedEvents = {
    "Sheep Song Started", "Elephant Song Started", "Gorrila Song Started", "Moose Song Started",
    "Kangaroo Song Started", "Ox Song Started", "Wolf Song Started", "Zebra Song Started",
    "Pig Song Started", "Squirrel Song Started"};

class Reporting {
 public:
  static constexpr std::string_view kEventPrefix = "Android: ";

  explicit Reporting(AnalyticsClient& analytics, SocialSdk* social = nullptr)
      : analytics_(analytics), social_(social) {}

  void endSession() { analytics_.end_session(); }
  void logEvent(std::string_view text) { analytics_.log_event(std::string(kEventPrefix) + std::string(text)); }
  // The social app event of the song at `index` in the song list.
  void song_started(int index) {
    if (social_ && index >= 0 && index < int(kSongStartedEvents.size())) social_->log_app_event(kSongStartedEvents[index]);
  }

 private:
  AnalyticsClient& analytics_;
  SocialSdk* social_;
};

}  // namespace lullabo
