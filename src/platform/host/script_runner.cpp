/*
 * Plays a parsed script against the stage and the device. run() carries out commands back to back
 * within one loop task until a wait or a drag sets a timer and returns; that timer's task later
 * calls run() again, and next_ tells it where to go on. At most one timer is pending at a time,
 * held in timer_. The stage and device are held by reference and must outlive the runner.
 */
#include "platform/host/script_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "platform/host/find_by_name.h"
#include "platform/process_usage.h"

namespace lullabo {
namespace {
// A drag moves the finger once a frame, as a finger's moves arrive on a screen.
constexpr double kDragStepsPerSecond = 24;
}  // namespace

ScriptRunner::ScriptRunner(Stage& stage, HostDevice& device, Script script, Shot shot)
    : stage_(stage), device_(device), script_(std::move(script)), shot_(std::move(shot)) {}

// The pending task captures this, so it must not fire after the runner is gone.
ScriptRunner::~ScriptRunner() { stage_.loop().cancel(timer_); }

void ScriptRunner::start() {
  timer_ = stage_.loop().after_ms(0, [this] { run(); });
}

void ScriptRunner::fault(const ScriptCommand& c, const std::string& what) {
  std::cerr << script_.file << ":" << c.line << ": " << what << std::endl;
  failed_ = true;
}

void ScriptRunner::drag_step(int step) {
  timer_ = stage_.loop().after_ms(drag_->seconds * 1000 / drag_steps_, [this, step] {
    const double t = double(step) / drag_steps_;
    const Point p{drag_->point.x + (drag_->to.x - drag_->point.x) * t,
                  drag_->point.y + (drag_->to.y - drag_->point.y) * t};
    // The last step has t = 1, so the finger reaches the end point before it is released there.
    stage_.move(p);
    if (step < drag_steps_) {
      drag_step(step + 1);
      return;
    }
    stage_.release(p);
    // Must come before run(): finished() stays false while a drag is in hand, so after a script's
    // last command the loop would read past the end of the list.
    drag_ = nullptr;
    run();
  });
}

void ScriptRunner::run() {
  timer_ = {};
  while (!finished() && !quit_) {
    // next_ moves on before the command runs, so a wait or drag resumes at the one after it. The
    // reference stays valid because the list is not changed during a run.
    const ScriptCommand& c = script_.commands[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::kWait: timer_ = stage_.loop().after_ms(c.seconds * 1000, [this] { run(); }); return;
      case ScriptCommand::Kind::kTapPoint:
        stage_.press(c.point);
        stage_.release(c.point);
        break;
      case ScriptCommand::Kind::kTapName:
        if (const auto target = find_by_name(stage_, c.text); !target) {
          fault(c, "tap " + c.text + ": nothing visible and tappable is called " + c.text);
        } else if (!target->point) {
          const Rect b = target->object->bounds_in(nullptr);
          char where[96];
          std::snprintf(where, sizeof where, "%.0f,%.0f %.0fx%.0f", b.x, b.y, b.width, b.height);
          fault(c,
                "tap " + c.text + ": " + c.text + " lies off the screen (at " + where + "), out of a finger's reach");
        } else {
          stage_.press(*target->point);
          stage_.release(*target->point);
        }
        break;
      case ScriptCommand::Kind::kDrag:
        drag_ = &c;
        // A drag of 0.1 s gives ceil(2.4) = 3 steps, 33.3 ms apart; one of 0 s still gets one
        // step, which also keeps the division by drag_steps_ sound.
        drag_steps_ = std::max(1, int(std::ceil(c.seconds * kDragStepsPerSecond)));
        stage_.press(c.point);
        drag_step(1);
        return;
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
      case ScriptCommand::Kind::kDeactivate: device_.deactivate(); break;
      case ScriptCommand::Kind::kQuit:
        quit_ = true;
        next_ = script_.commands.size();
        break;
    }
    // Returns with no timer set, so the remaining commands are not run once the device asks to
    // exit.
    if (device_.exit_requested()) return;
  }
}

}  // namespace lullabo
