/*
 * Sets one property of an object from the stage time elapsed since the motion's start. The
 * constructor applies the start value and marks the motion running but does not track it on the
 * stage, as shared_from_this has no owner yet. stop() and the finish untrack it, and resume()
 * tracks it again.
 */
#include "platform/motion.h"

#include "platform/stage.h"

namespace lullabo {

double get_property(const DisplayObject& o, Property p) {
  switch (p) {
    case Property::kX: return o.x();
    case Property::kY: return o.y();
    case Property::kAlpha: return o.alpha();
    case Property::kScaleX: return o.scale_x();
    case Property::kScaleY: return o.scale_y();
    case Property::kRotation: return o.rotation();
  }
  return 0;
}

void set_property(DisplayObject& o, Property p, double v) {
  switch (p) {
    case Property::kX: return o.set_x(v);
    case Property::kY: return o.set_y(v);
    case Property::kAlpha: return o.set_alpha(v);
    case Property::kScaleX: return o.set_scale_x(v);
    case Property::kScaleY: return o.set_scale_y(v);
    case Property::kRotation: return o.set_rotation(v);
  }
}

Motion::Motion(Stage& stage, DisplayPtr target, Property property, double from, double to, double seconds)
    : stage_(stage),
      target_(std::move(target)),
      property_(property),
      from_(from),
      to_(to),
      duration_(from_ms(seconds * 1000.0)),
      start_(stage.now()),
      running_(true) {
  set_property(*target_, property_, from_);
}

double Motion::value() const { return get_property(*target_, property_); }

void Motion::stop() {
  if (!running_) return;
  stopped_at_ = stage_.now() - start_;
  running_ = false;
  stage_.untrack(this);
}

void Motion::resume() {
  if (running_ || finished_) return;
  // Stopped 400 ms in and resumed at 5000 ms, the start becomes 4600 ms, so the motion goes on
  // from 400 ms.
  start_ = stage_.now() - stopped_at_;
  running_ = true;
  stage_.track(shared_from_this());
}

void Motion::update(Micros now) {
  if (!running_) return;
  const Micros elapsed = now - start_;
  // A duration of 0 fails this test, so the end value is set without dividing by it.
  if (elapsed < duration_) {
    set_property(*target_, property_, from_ + (to_ - from_) * double(elapsed) / double(duration_));
    return;
  }
  set_property(*target_, property_, to_);
  running_ = false;
  finished_ = true;
  // Untracking may drop the last other reference, and the handler still has to run on a living
  // object.
  const auto keep = shared_from_this();
  stage_.untrack(this);
  if (on_finish_) on_finish_();
}

}  // namespace lullabo
