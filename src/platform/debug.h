// Developer debug lines: free text without levels, one function for all of them.
// They are part of the app's behaviour; tests read them through a capture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lullabo {

void debug_line(std::string_view text);

// The trace (the host's --trace): a debug line for each sound started, each
// tap handler run and each sound cue fired, so that a run can be read and
// compared. Off unless turned on; while off, trace_line writes nothing.
void set_trace(bool on);
bool tracing();
// "trace: " + text, as a debug line, while tracing.
void trace_line(std::string_view text);

// Redirects debug lines (standard output by default) for as long as it lives.
class DebugCapture {
 public:
  DebugCapture();
  ~DebugCapture();
  DebugCapture(const DebugCapture&) = delete;
  DebugCapture& operator=(const DebugCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  friend void debug_line(std::string_view text);
  std::vector<std::string> lines_;
  DebugCapture* previous_;
};

}  // namespace lullabo
