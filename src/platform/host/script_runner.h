// Runs a script's commands as tasks of the event loop, so that `wait` lets
// app time pass on whichever clock the loop runs: the virtual clock of a
// headless run (seconds of app time in no time) or the real clock.
// A command that cannot be carried out (no such name, a shot that cannot be
// written) says so on standard error, and the run ends with status 1.
#pragma once

#include <functional>
#include <string>

#include "platform/host/host.h"
#include "platform/host/script.h"
#include "platform/stage.h"

namespace lullabo {

class ScriptRunner {
 public:
  // Draws the screen and writes it to `file` (only draws when `file` is
  // empty); returns "" or why it could not.
  using Shot = std::function<std::string(const std::string& file)>;

  ScriptRunner(Stage& stage, HostDevice& device, Script script, Shot shot);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs the first commands at the loop's next turn.
  void start();
  bool finished() const { return next_ >= script_.commands.size() && !drag_; }
  bool quit() const { return quit_; }
  bool failed() const { return failed_; }

 private:
  void run();
  // One step of the drag in hand; the last releases and goes on with the script.
  void drag_step(int step);
  void fault(const ScriptCommand& c, const std::string& what);

  Stage& stage_;
  HostDevice& device_;
  Script script_;
  Shot shot_;
  size_t next_ = 0;
  bool quit_ = false;
  bool failed_ = false;
  TimerId timer_;
  const ScriptCommand* drag_ = nullptr;  // the drag in hand
  int drag_steps_ = 0;
};

}  // namespace lullabo
