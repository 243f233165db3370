/*
 * Queues events with their time under a mutex and delivers them in batches, first to the event
 * file and then, if a URL is set, to a collector. Delivery runs on a thread of its own or, when
 * deliver_on is set, in tasks of that loop. Either way the destructor has the events still waiting
 * delivered before it returns.
 */
#include "reporting/clients/first_party_analytics.h"

#include <chrono>

#include "reporting/clients/otlp_logs.h"

namespace lullabo {
namespace {

std::int64_t wall_clock_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

FirstPartyAnalytics::FirstPartyAnalytics(Options options) : options_(std::move(options)) {
  if (!options_.now_ns) options_.now_ns = wall_clock_ns;
  if (options_.event_file) file_.emplace(*options_.event_file, EventFile::kCapBytes, options_.event_floor);
  // The thread starts last because run uses the options and the file set up above.
  if (!options_.deliver_on) thread_ = std::thread([this] { run(); });
}

FirstPartyAnalytics::~FirstPartyAnalytics() {
  // A delivery task may still be queued on the loop; the cleared flag, which the task shares,
  // makes it return before it touches this object.
  if (options_.deliver_on) {
    *alive_ = false;
    deliver_waiting();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so that the worker can't miss it between testing its condition and
    // going to sleep.
    stopping_ = true;
  }
  poster_.abandon();
  wake_.notify_one();
  thread_.join();
}

void FirstPartyAnalytics::start_session(std::string_view) { add(kSessionStartEvent); }
void FirstPartyAnalytics::end_session() { add(kSessionEndEvent); }
void FirstPartyAnalytics::log_event(std::string_view name) { add(std::string(name)); }

void FirstPartyAnalytics::add(std::string event) {
  {
    std::lock_guard lock(mutex_);
    // A full queue drops the new event, which bounds memory while delivery is slow.
    if (waiting_.size() >= kMaxWaiting) return;
    waiting_.push_back({options_.now_ns(), 0, std::move(event)});
  }
  if (!options_.deliver_on) {
    wake_.notify_one();
    return;
  }
  // One posted task serves all events added before it runs.
  if (delivery_posted_) return;
  delivery_posted_ = true;
  options_.deliver_on->post([this, alive = alive_] {
    if (!*alive) return;
    // Cleared before delivering, so that an event added from then on posts a new task.
    delivery_posted_ = false;
    deliver_waiting();
  });
}

void FirstPartyAnalytics::deliver_waiting() {
  AnalyticsRecords batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(waiting_);
  }
  if (!batch.empty()) deliver(batch);
}

void FirstPartyAnalytics::run() {
  for (;;) {
    AnalyticsRecords batch;
    bool stop = false;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      // The swap empties the queue in one step, so the lock is not held during disk and network
      // work.
      batch.swap(waiting_);
      stop = stopping_;
    }
    if (!batch.empty()) deliver(batch);
    if (stop) {
      std::lock_guard lock(mutex_);
      // Events added during the last delivery send the loop round once more.
      if (waiting_.empty()) return;
    }
  }
}

void FirstPartyAnalytics::deliver(AnalyticsRecords& records) {
  // Sessions count on from the newest one the event file kept.
  if (file_) {
    const EventFile::Written w = file_->append(records, session_);
    if (!w.note.empty()) say(w.note);
    if (!w.fault.empty()) report_once(disk_reported_, "Analytics events not kept on this device: " + w.fault);
  } else {
    // Without a file the count starts from 0, so the first session is 1.
    if (!session_) session_ = 0;
    EventFile::number(records, *session_);
  }
  if (!options_.collector_url.empty())
    if (const std::string e = poster_.post_json(otlp_logs_endpoint(options_.collector_url),
                                                otlp_logs_body(records, options_.app_version), options_.limits);
        !e.empty())
      report_once(collector_reported_, "Analytics collector not reached: " + e);
}

void FirstPartyAnalytics::report_once(bool& reported, const std::string& text) {
  if (reported) return;
  reported = true;
  say(text);
}

void FirstPartyAnalytics::say(const std::string& text) {
  bool exiting = false;
  {
    std::lock_guard lock(mutex_);
    exiting = stopping_;
  }
  // Once the client is stopping, the exit reporter is preferred if there is one.
  const auto& to = exiting && options_.report_at_exit ? options_.report_at_exit : options_.report;
  if (to) to(text);
}

}  // namespace lullabo
