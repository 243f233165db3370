// A property motion: one property of one object moves linearly from a start
// value to an end value over a duration in seconds of real time. Motions move
// on the stage's ticks, so a frozen stage (frame rate 0) holds them still.
#pragma once

#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/display_object.h"

namespace lullabo {

class Stage;

enum class Property { kX, kY, kAlpha, kScaleX, kScaleY, kRotation };

double get_property(const DisplayObject& o, Property p);
void set_property(DisplayObject& o, Property p, double v);

class Motion : public std::enable_shared_from_this<Motion> {
 public:
  Motion(Stage& stage, DisplayPtr target, Property property, double from, double to, double seconds);

  // Stops where it stands; resume() goes on from there. Neither fires the end event.
  void stop();
  void resume();
  bool running() const { return running_; }
  bool finished() const { return finished_; }
  double value() const;
  DisplayObject& target() const { return *target_; }
  void on_finish(std::function<void()> handler) { on_finish_ = std::move(handler); }

  // Stage bookkeeping.
  void update(Micros now);
  void shift(Micros by) { start_ += by; }

 private:
  Stage& stage_;
  DisplayPtr target_;
  Property property_;
  double from_, to_;
  Micros duration_;
  Micros start_ = 0;
  Micros stopped_at_ = 0;  // elapsed time when stopped
  bool running_ = false;
  bool finished_ = false;
  std::function<void()> on_finish_;
};

}  // namespace lullabo
