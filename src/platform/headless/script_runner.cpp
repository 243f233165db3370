/*
 * Plays a script's commands in order on the stage's event loop. start() queues run(), which works
 * through the commands until a wait, where it queues itself again and returns so that the loop can
 * do other work meanwhile. A command that fails goes through fault(), which marks the run failed
 * but lets the following commands run.
 */
#include "platform/headless/script_runner.h"

#include <cstdio>
#include <iostream>

#include "platform/headless/find_by_name.h"
#include "platform/sdl/frame_stats.h"

namespace lullabo {

ScriptRunner::ScriptRunner(Stage& stage, HostDevice& device, Script script, Shot shot)
    : stage_(stage), device_(device), script_(std::move(script)), shot_(std::move(shot)) {}

// The queued callback holds a bare `this`, so it must not outlive the runner.
ScriptRunner::~ScriptRunner() { stage_.loop().cancel(timer_); }

void ScriptRunner::start() {
  timer_ = stage_.loop().after_ms(0, [this] { run(); });
}

void ScriptRunner::fault(const ScriptCommand& c, const std::string& what) {
  std::cerr << script_.file << ":" << c.line << ": " << what << std::endl;
  failed_ = true;
}

void ScriptRunner::run() {
  timer_ = {};
  while (!finished() && !quit_) {
    // Steps on before the command runs, so the run() queued by a wait resumes at the command after
    // it.
    const ScriptCommand& c = script_.commands[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::kWait:
        // Script waits are in seconds, the loop's in milliseconds: 0.5 becomes 500.
        timer_ = stage_.loop().after_ms(c.seconds * 1000, [this] { run(); });
        return;
      case ScriptCommand::Kind::kTapPoint:
        stage_.press(c.point);
        stage_.release(c.point);
        break;
      case ScriptCommand::Kind::kTapName:
        if (const auto target = find_by_name(stage_, c.text)) {
          stage_.press(target->point);
          stage_.release(target->point);
        } else {
          fault(c, "tap " + c.text + ": nothing visible and tappable is called " + c.text);
        }
        break;
      case ScriptCommand::Kind::kShot:
        if (const std::string why = shot_(c.text); !why.empty()) fault(c, "shot " + c.text + ": " + why);
        break;
      case ScriptCommand::Kind::kDraw:
        if (const std::string why = shot_(""); !why.empty()) fault(c, "draw: " + why);
        break;
      case ScriptCommand::Kind::kMemory: {
        char line[64];
        std::snprintf(line, sizeof line, "memory: %.1f MB resident", double(resident_bytes()) / (1024.0 * 1024.0));
        std::cout << line << std::endl;
        break;
      }
      case ScriptCommand::Kind::kDeactivate:
        device_.deactivate();
        break;
      case ScriptCommand::Kind::kQuit:
        quit_ = true;
        next_ = script_.commands.size();
        break;
    }
    // A command may have made the app ask to exit; the rest of the script is then dropped.
    if (device_.exit_requested()) return;
  }
}

}  // namespace lullabo
