/*
 * Runs tasks from a map ordered by due time, then by sequence number. Tasks from other threads
 * wait in a locked inbox, which the event thread empties into the map before it looks for due
 * work.
 */
#include "platform/event_loop.h"

namespace lullabo {

TimerId EventLoop::at(Micros when, Task task) {
  const TimerId id(when, next_seq_++);
  tasks_.emplace(std::pair{id.at_, id.seq_}, std::move(task));
  return id;
}

void EventLoop::cancel(TimerId& id) {
  if (id) tasks_.erase({id.at_, id.seq_});
  id = {};
}

void EventLoop::post_from_any_thread(Task task) {
  {
    std::lock_guard lock(inbox_mutex_);
    inbox_.push_back(std::move(task));
  }
  if (waker_) waker_();
}

void EventLoop::take_inbox() {
  std::vector<Task> arrived;
  {
    std::lock_guard lock(inbox_mutex_);
    arrived.swap(inbox_);
  }
  for (Task& t : arrived) post(std::move(t));
}

std::size_t EventLoop::run_due() {
  take_inbox();
  std::size_t ran = 0;
  while (!tasks_.empty() && tasks_.begin()->first.first <= now()) {
    // Taken out before it runs, so the task may freely schedule or cancel others; what it posts
    // for now still runs in this call.
    auto node = tasks_.extract(tasks_.begin());
    node.mapped()();
    ++ran;
  }
  return ran;
}

std::optional<Micros> EventLoop::next_due() {
  take_inbox();
  if (tasks_.empty()) return std::nullopt;
  return tasks_.begin()->first.first;
}

void EventLoop::advance(VirtualClock& clock, Micros duration) {
  const Micros end = clock.now() + duration;
  for (std::optional<Micros> due = next_due(); due && *due <= end; due = next_due()) {
    // An overdue task must not turn the clock back.
    if (*due > clock.now()) clock.set(*due);
    run_due();
  }
  clock.set(end);
}

}  // namespace lullabo
