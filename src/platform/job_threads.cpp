/*
 * Gives each job a thread of its own, joining finished ones at the next run and the rest, however
 * long they take, on destruction.
 */
#include "platform/job_threads.h"

#include <algorithm>

namespace lullabo {

JobThreads::~JobThreads() {
  for (Job& j : jobs_) j.thread.join();
}

void JobThreads::run(std::function<void()> job) {
  std::erase_if(jobs_, [](Job& j) {
    if (!j.done->load()) return false;
    j.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  jobs_.push_back({done, std::thread([job = std::move(job), done] {
                     job();
                     *done = true;
                   })});
}

}  // namespace lullabo
