// Audio that names each sound it starts in a trace line ("trace: sound NAME",
// the library name or file path it was asked for), for the host's --trace.
#pragma once

#include <memory>

#include "platform/sound.h"

namespace lullabo {

std::unique_ptr<Audio> trace_sounds(std::unique_ptr<Audio> audio);

}  // namespace lullabo
