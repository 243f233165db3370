/*
 * Sends each debug line to the innermost live capture, or to standard output, flushed at once,
 * when there is none.
 */
#include "platform/debug.h"

#include <cstdio>
#include <string>

namespace lullabo {
namespace {
DebugCapture* g_capture = nullptr;
bool g_trace = false;
}  // namespace

void debug_line(std::string_view text) {
  if (g_capture) {
    g_capture->lines_.emplace_back(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void set_trace(bool on) { g_trace = on; }
bool tracing() { return g_trace; }

void trace_line(std::string_view text) {
  if (!g_trace) return;
  std::string line = "trace: ";
  line += text;
  debug_line(line);
}

// Captures nest by remembering the one before, so they must be destroyed in reverse order.
DebugCapture::DebugCapture() : previous_(g_capture) { g_capture = this; }
DebugCapture::~DebugCapture() { g_capture = previous_; }

}  // namespace lullabo
