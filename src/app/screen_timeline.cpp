/*
 * Maps scene and frame pairs to entry scripts and runs the matching one synchronously; a place
 * without a script is still entered.
 */
#include "app/screen_timeline.h"

namespace lullabo {

void ScreenTimeline::bind(const std::string& scene, int frame, std::function<void()> entry) {
  entries_[{scene, frame}] = std::move(entry);
}

void ScreenTimeline::go_to(const std::string& scene, int frame) {
  // Set before the script runs, so it sees the new place.
  scene_ = scene;
  frame_ = frame;
  auto it = entries_.find({scene, frame});
  if (it != entries_.end()) {
    auto entry = it->second;  // an entry script may rebind
    entry();
  }
}

}  // namespace lullabo
