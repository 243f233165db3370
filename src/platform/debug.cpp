/*
 * Sends each debug line to the innermost living capture, or flushed to standard output when there
 * is none; nested captures must end in reverse order.
 */
#include "platform/debug.h"

#include <cstdio>

namespace lullabo {
namespace {
DebugCapture* g_capture = nullptr;
}

void debug_line(std::string_view text) {
  if (g_capture) {
    g_capture->lines_.emplace_back(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

DebugCapture::DebugCapture() : previous_(g_capture) { g_capture = this; }
DebugCapture::~DebugCapture() { g_capture = previous_; }

}  // namespace lullabo
