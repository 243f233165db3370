// The single event thread: one-shot timers and posted events, run one after
// another in time order, each to its end. Work from other threads (audio
// completions, finished loads) comes in through post_from_any_thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace lullabo {

class VirtualClock;

class TimerId {
 public:
  TimerId() = default;
  explicit operator bool() const { return seq_ != 0; }
  bool operator==(const TimerId&) const = default;

 private:
  friend class EventLoop;
  TimerId(Micros at, std::uint64_t seq) : at_(at), seq_(seq) {}
  Micros at_ = 0;
  std::uint64_t seq_ = 0;
};

class EventLoop {
 public:
  using Task = std::function<void()>;

  explicit EventLoop(Clock& clock) : clock_(clock) {}
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  const Clock& clock() const { return clock_; }
  Micros now() const { return clock_.now(); }

  // One-shot timers. Tasks due at the same time run in the order they were scheduled.
  TimerId at(Micros when, Task task);
  TimerId after_ms(double ms, Task task) { return at(now() + from_ms(ms), std::move(task)); }
  // Cancelling a timer that has fired or was cancelled does nothing; the id is cleared.
  void cancel(TimerId& id);
  bool pending(const TimerId& id) const { return id && tasks_.contains({id.at_, id.seq_}); }

  // Runs at the next turn of the loop, after what is already due now.
  void post(Task task) { at(now(), std::move(task)); }
  // Thread-safe; the task runs on the event thread at its next turn.
  void post_from_any_thread(Task task);
  // Called from the posting thread after each post_from_any_thread, so that an
  // event thread asleep until its next timer wakes for the task. Set it before
  // other threads post.
  void set_waker(std::function<void()> wake) { waker_ = std::move(wake); }

  // Runs every task whose time has come, in time order; how many ran.
  std::size_t run_due();
  std::optional<Micros> next_due();

  // Virtual time: runs every task due within the next `duration`, moving the
  // clock to each task's time before it runs, and leaves the clock at the end.
  void advance(VirtualClock& clock, Micros duration);
  void advance_ms(VirtualClock& clock, double ms) { advance(clock, from_ms(ms)); }

 private:
  void take_inbox();

  Clock& clock_;
  std::map<std::pair<Micros, std::uint64_t>, Task> tasks_;
  std::uint64_t next_seq_ = 1;
  std::mutex inbox_mutex_;
  std::vector<Task> inbox_;
  std::function<void()> waker_;
};

}  // namespace lullabo
