// The app's reports of its own use: one analytics session per run and named
// events. Nothing here identifies a child or a device.
#pragma once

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

class Reporting {
 public:
  explicit Reporting(AnalyticsClient& analytics) : analytics_(analytics) {}
  void endSession() { analytics_.end_session(); }

 private:
  AnalyticsClient& analytics_;
};

}  // namespace lullabo
