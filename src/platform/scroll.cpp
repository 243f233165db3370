/*
 * Scrolls by moving the content's y under a mask; each move goes through set_offset, which clamps
 * the offset and brings up the bar. A press starts tracking, a move past the threshold makes it a
 * drag, and a fast enough release hands over to a glide, stepped by a frame listener until it
 * slows or meets an end. The bar's hide timer starts when a drag or glide ends and is cancelled by
 * further movement. Pointer watch, frame listener and timer call back into this object, so the
 * destructor takes them down.
 */
#include "platform/scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/graphic.h"
#include "platform/solid_art.h"

namespace lullabo {

ScrollController::ScrollController(Stage& stage, DisplayPtr content, DisplayPtr container, Rect viewport)
    : stage_(stage),
      content_(std::move(content)),
      container_(std::move(container)),
      viewport_(viewport),
      content_top_(content_->y()) {
  // The mask lives in the container so that it keeps to the viewport if the container moves.
  const Point local = container_->transform_to(nullptr).inverse().apply(Point{viewport.x, viewport.y});
  const Matrix to_screen = container_->transform_to(nullptr);
  // The viewport is in screen pixels but the mask is in container units, so its size is divided by
  // the container's scale: 800 pixels at scale 2 make a mask 400 wide. A zero scale counts as 1.
  const double sx = std::hypot(to_screen.a, to_screen.b), sy = std::hypot(to_screen.c, to_screen.d);
  mask_ = std::make_shared<Graphic>(std::make_shared<SolidArt>(
      Rect::from(0, 0, viewport.width / (sx > 0 ? sx : 1), viewport.height / (sy > 0 ? sy : 1)), 0xFFFFFF));
  mask_->set_position(local.x, local.y);
  if (Container* c = container_->as_container()) c->add_child(mask_);
  content_->set_mask(mask_);
  const double bar_width = kBarWidthShare * mask_->width();
  bar_ = std::make_shared<Graphic>(std::make_shared<SolidArt>(Rect::from(0, 0, bar_width, 1), kBarColor));
  bar_->set_x(local.x + mask_->width() - bar_width - kBarGapShare * mask_->width());
  bar_->set_visible(false);
  if (Container* c = container_->as_container()) c->add_child(bar_);
  watch_ = stage_.on_pointer([this](PointerPhase phase, Point p) { on_pointer(phase, p); });
}

ScrollController::~ScrollController() {
  stage_.off_pointer(watch_);
  stop_glide();
  // Cancelled last, because stop_glide can start this timer again through rest_bar.
  stage_.loop().cancel(bar_hide_);
}

double ScrollController::max_offset() const {
  // Both in the container's coordinates.
  return std::max(0.0, content_->height() - mask_->height());
}

void ScrollController::set_offset(double offset) {
  offset_ = std::clamp(offset, 0.0, max_offset());
  content_->set_y(content_top_ - offset_);
  show_bar();
}

void ScrollController::show_bar() {
  const double view = mask_->height(), whole = content_->height();
  // Content that fits needs no bar, and past this return max_offset() is above zero for the
  // division below.
  if (whole <= view) return;
  // With a view of 400 and content of 1600 the bar is 100 long; at offset 600 of 1200 it sits 150
  // below the mask's top.
  const double length = std::max(kBarMinLengthShare, view / whole) * view;
  bar_->set_height(length);
  bar_->set_y(mask_->y() + (view - length) * offset_ / max_offset());
  if (Container* c = container_->as_container()) c->set_child_index(bar_.get(), c->num_children() - 1);
  bar_->set_alpha(kBarAlpha);
  bar_->set_visible(true);
  stage_.loop().cancel(bar_hide_);
}

void ScrollController::rest_bar() {
  stage_.loop().cancel(bar_hide_);
  bar_hide_ = stage_.loop().after_ms(kBarHideMs, [this] { bar_->set_visible(false); });
}

bool ScrollController::takes_press(Point p) {
  if (!viewport_.contains(p)) return false;
  // Only where the container is what the finger touches: a dialog over it keeps the finger.
  const DisplayObject* hit = stage_.hit_at(p);
  if (!hit) return false;
  const Container* c = container_->as_container();
  return hit == container_.get() || (c && c->contains(hit));
}

void ScrollController::on_pointer(PointerPhase phase, Point p) {
  switch (phase) {
    case PointerPhase::kPress:
      stop_glide();
      tracking_ = takes_press(p);
      dragging_ = false;
      press_y_ = p.y;
      press_offset_ = offset_;
      samples_.clear();
      if (tracking_) samples_.push_back({stage_.now(), p.y});
      return;
    case PointerPhase::kMove:
      if (!tracking_) return;
      if (!dragging_ && std::abs(p.y - press_y_) >= kDragThresholdPx) {
        dragging_ = true;
        stage_.cancel_tap();
        press_y_ = p.y;  // no jump when the drag starts
        press_offset_ = offset_;
      }
      // Finger and offset run opposite ways: a drag begun at y 300 and offset 50 that reaches y
      // 280 gives offset 70.
      if (dragging_) set_offset(press_offset_ - (p.y - press_y_));
      samples_.push_back({stage_.now(), p.y});
      while (samples_.size() > 2 && to_ms(stage_.now() - samples_.front().at) > kVelocityWindowMs) samples_.pop_front();
      return;
    case PointerPhase::kRelease: {
      if (!tracking_) return;
      tracking_ = false;
      if (!dragging_) return;
      dragging_ = false;
      rest_bar();
      // Added without trimming older samples, so time spent holding still before the release
      // lowers the measured speed.
      samples_.push_back({stage_.now(), p.y});
      const Sample& first = samples_.front();
      const double seconds = to_seconds(samples_.back().at - first.at);
      const double finger_speed = seconds > 0 ? (samples_.back().y - first.y) / seconds : 0;
      // The sign flips because pulling down lowers the offset: 50 pixels down in 0.1 s is a finger
      // speed of 500 and a glide of -500.
      if (std::abs(finger_speed) >= kMinFlickSpeed) start_glide(-finger_speed);
      return;
    }
  }
}

void ScrollController::start_glide(double speed) {
  glide_speed_ = speed;
  glide_decay_ = kGlideDecayPerSecond;
  easing_to_end_ = false;
  glide_at_ = stage_.now();
  glide_ = stage_.on_frame([this] { glide_step(); });
}

void ScrollController::glide_step() {
  const double dt = to_seconds(stage_.now() - glide_at_);
  glide_at_ = stage_.now();
  // An exponential glide still travels speed / decay. Where the end is nearer,
  // the glide slows harder so that it comes to rest on the end, not against it.
  const double room = glide_speed_ > 0 ? max_offset() - offset_ : offset_;
  // Speed over decay is the distance still to go: 900 at decay 3 would travel 300, so with 200 of
  // room the decay becomes 4.5.
  if (room > 0 && std::abs(glide_speed_) / glide_decay_ > room) {
    glide_decay_ = std::abs(glide_speed_) / room;
    easing_to_end_ = true;
  }
  const double decayed = glide_speed_ * std::exp(-glide_decay_ * dt);
  // The decaying speed integrated over dt, so the distance travelled does not depend on how often
  // frames come.
  set_offset(offset_ + (glide_speed_ - decayed) / glide_decay_);
  glide_speed_ = decayed;
  const bool at_end = offset_ <= 0 || offset_ >= max_offset();
  if (at_end || std::abs(glide_speed_) < kGlideStopSpeed) {
    // A slowed glide only approaches its end, so the last bit is closed here. This must come
    // before stop_glide, which zeroes the speed whose sign picks the end.
    if (easing_to_end_) set_offset(glide_speed_ > 0 ? max_offset() : 0);
    stop_glide();
  }
}

void ScrollController::stop_glide() {
  if (!glide_) return;
  stage_.off_frame(glide_);
  glide_speed_ = 0;
  rest_bar();
}

}  // namespace lullabo
