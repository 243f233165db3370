// Doubles of the two reporting services that write every call, in order,
// into one shared log, so tests see the order across both services.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "reporting/reporting.h"

namespace lullabo::test {

using CallLog = std::vector<std::string>;

// Appends a line to a log that the test owns, as SocialDouble below does too. The lines open with
// "analytics" or "social", so comparing one vector checks both what was called and the order
// between the services. The log is held by reference and must outlive both doubles.
class RecordingAnalytics final : public AnalyticsClient {
 public:
  explicit RecordingAnalytics(CallLog& log) : log_(log) {}
  void start_session(std::string_view key) override { log_.push_back("analytics start " + std::string(key)); }
  void end_session() override { log_.push_back("analytics end"); }
  void log_event(std::string_view name) override { log_.push_back("analytics " + std::string(name)); }

 private:
  CallLog& log_;
};

class SocialDouble final : public SocialSdk {
 public:
  // The answers the double gives, which a test sets before Reporting asks. Asking leaves no line
  // in the log.
  bool on_platform = true;
  bool on_device = true;
  std::vector<std::string> declined;
  // The transparent comparison lets contains() take a string_view without building a string.
  std::set<std::string, std::less<>> granted;

  explicit SocialDouble(CallLog& log) : log_(log) {}
  bool supported_on_platform() const override { return on_platform; }
  void create_bridge() override { log_.push_back("social bridge"); }
  std::string bridge_version() const override { return "double-7.1"; }
  bool supported_on_device() const override { return on_device; }
  void init(std::string_view app_id) override { log_.push_back("social init " + std::string(app_id)); }
  // Logged by the kind's number and also kept, so that send() can reach the listener later.
  void add_listener(SocialEventKind kind, Listener listener) override {
    log_.push_back("social listen " + std::to_string(int(kind)));
    listeners_[kind].push_back(std::move(listener));
  }
  void log_app_event(std::string_view name) override { log_.push_back("social " + std::string(name)); }
  std::vector<std::string> declined_permissions() const override { return declined; }
  bool permission_granted(std::string_view p) const override { return granted.contains(p); }

  // The SDK sends a login-state event to its listeners.
  void send(const SocialEvent& e) {
    // Runs them in the order they were added. A kind without listeners gets an empty list here and
    // nothing happens.
    for (auto& l : listeners_[e.kind]) l(e);
  }

 private:
  CallLog& log_;
  std::map<SocialEventKind, std::vector<Listener>> listeners_;
};

}  // namespace lullabo::test
