// What this process uses of the machine, for the statistics lines.
#pragma once

#include <cstddef>

namespace lullabo {

// Processor time this process has used, every thread, in ms.
double cpu_ms();
// The resident size of this process in bytes (0 where the system does not say).
std::size_t resident_bytes();

}  // namespace lullabo
