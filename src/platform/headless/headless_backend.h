// A run without a display or a sound card, on the virtual clock: the script
// taps, waits and takes shots; sounds last as long as the files they name.
// Loads and art preparing run as tasks on the event thread, so two runs of
// a script are the same run.
#pragma once

#include "platform/host/backend.h"

namespace lullabo {

class HeadlessBackend final : public Backend {
 public:
  Work work() const override { return Work::kEventThreadTasks; }
  std::shared_ptr<const Font> open_font(const std::string& name, const std::string& path) const override;
  int run(HostRun& run) override;
};

}  // namespace lullabo
