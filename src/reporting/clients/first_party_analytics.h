// The app's own analytics client. The session and its events are kept on the
// device in the event file; if the build names a collector they are also
// sent there as OTLP log records. Files and network are used only on a
// thread of the client's own, so the event thread never waits on a disk or
// a server. Sending has short limits, no retry and no resend; a failing disk
// or an unreachable collector is reported once each through `report`. At
// exit what is waiting is still written, but a send under way is abandoned
// (and said so, if nothing was said of the collector yet): quitting never
// waits on the network.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/event_loop.h"
#include "reporting/clients/analytics_record.h"
#include "reporting/clients/event_file.h"
#include "reporting/clients/http_post.h"
#include "reporting/reporting.h"

namespace lullabo {

class FirstPartyAnalytics final : public AnalyticsClient {
 public:
  // Records waiting for the client's thread beyond this many are dropped, so
  // a stuck disk or collector never makes the queue grow without end.
  static constexpr size_t kMaxWaiting = 256;

  struct Options {
    std::optional<std::filesystem::path> event_file;  // none: nothing kept
    std::filesystem::path event_floor;                // see EventFile
    std::string collector_url;                        // "": nothing sent
    std::string app_version;                          // what the records say sent them
    HttpLimits limits;
    // Called from the client's thread, at most once for the disk and once for the collector.
    std::function<void(const std::string&)> report;
    // The same at exit, when the event thread takes no more posts: called while it waits for the client.
    std::function<void(const std::string&)> report_at_exit;
    std::function<std::int64_t()> now_ns;  // wall clock unless a test sets one
    // Set where the backend has no threads (the browser): records are written
    // and sent in a task of this loop, after the turn that gave them, instead
    // of on a thread of the client's own.
    EventLoop* deliver_on = nullptr;
  };

  explicit FirstPartyAnalytics(Options options);
  // Writes what is still waiting, abandons sending, then stops.
  ~FirstPartyAnalytics() override;
  FirstPartyAnalytics(const FirstPartyAnalytics&) = delete;
  FirstPartyAnalytics& operator=(const FirstPartyAnalytics&) = delete;

  // The key only names the app to a hosted service; it is neither kept nor sent.
  void start_session(std::string_view key) override;
  void end_session() override;
  void log_event(std::string_view name) override;

 private:
  void add(std::string event);
  void run();
  // Delivers what is waiting, on the caller's thread.
  void deliver_waiting();
  void deliver(AnalyticsRecords& records);
  void report_once(bool& reported, const std::string& text);
  void say(const std::string& text);

  Options options_;
  std::optional<EventFile> file_;
  HttpPoster poster_;
  std::mutex mutex_;
  std::condition_variable wake_;
  AnalyticsRecords waiting_;
  bool stopping_ = false;
  // The client's thread only:
  std::optional<int> session_;
  bool disk_reported_ = false;
  bool collector_reported_ = false;
  bool delivery_posted_ = false;  // with deliver_on: a task will deliver what is waiting
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::thread thread_;  // last: starts when everything above is ready
};

}  // namespace lullabo
