// A window on the real clock: SDL's video, input and sound, the canvas with
// its GPU or CPU painter, and a script if one is given. Loads and art
// preparing run on worker threads, so frames never wait on them.
#pragma once

#include "platform/host/backend.h"

namespace lullabo {

class WindowBackend final : public Backend {
 public:
  Work work() const override { return Work::kWorkerThreads; }
  std::shared_ptr<const Font> open_font(const std::string& name, const std::string& path) const override;
  int run(HostRun& run) override;
};

}  // namespace lullabo
