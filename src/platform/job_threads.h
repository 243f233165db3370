// One-off jobs off the event thread, each on a thread of its own: finished
// threads are joined and let go as new jobs start, and the rest are joined
// when the owner goes (so a job may use its owner until then).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace lullabo {

class JobThreads {
 public:
  JobThreads() = default;
  ~JobThreads();
  JobThreads(const JobThreads&) = delete;
  JobThreads& operator=(const JobThreads&) = delete;

  void run(std::function<void()> job);

 private:
  struct Job {
    std::shared_ptr<std::atomic<bool>> done;
    std::thread thread;
  };
  std::vector<Job> jobs_;
};

}  // namespace lullabo
