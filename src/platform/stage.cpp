#include "platform/stage.h"

#include <algorithm>
#include <cmath>

#include "platform/mask.h"

namespace lullabo {
namespace {

bool reacts_to_taps(const DisplayObject& o) { return o.mouse_enabled() && o.has_tap_handler(); }

// The area in which a small tappable object takes taps: its bounds on the
// screen grown about their centre to `min_size` either way. Objects that are
// at least that big take taps only where they are drawn (an empty area).
Rect touch_area(const DisplayObject& o, double min_size) {
  const Rect b = o.bounds_in(nullptr);
  if (b.empty || (b.width >= min_size && b.height >= min_size)) return Rect{};
  const double w = std::max(b.width, min_size), h = std::max(b.height, min_size);
  return Rect::from(b.x + b.width / 2 - w / 2, b.y + b.height / 2 - h / 2, w, h);
}

struct PointSearch {
  Point p;
  double min_touch_size = 0;
  // From the topmost drawn leaf under the point up to the root.
  std::vector<DisplayObject*> path;
  // The topmost small tappable object whose touch area holds the point and
  // that lies above that leaf.
  DisplayObject* near = nullptr;
};

// Walks the tree topmost first and stops at the first drawn leaf under the point.
bool search(DisplayObject& o, const Matrix& to_screen, PointSearch& s) {
  if (!o.visible() || o.is_mask() || o.taps_pass_through()) return false;
  if (const DisplayObject* mask = o.mask(); mask && !mask_covers(*mask, s.p)) return false;
  const Matrix m = to_screen * o.matrix();
  if (Container* c = o.as_container()) {
    for (int i = c->num_children() - 1; i >= 0; --i) {
      if (search(*c->child_at(i), m, s)) {
        s.path.push_back(&o);
        return true;
      }
    }
  } else if (o.hit_local(m.inverse().apply(s.p))) {
    s.path.push_back(&o);
    return true;
  }
  if (!s.near && s.min_touch_size > 0 && reacts_to_taps(o) && touch_area(o, s.min_touch_size).contains(s.p))
    s.near = &o;
  return false;
}

}  // namespace

Stage::Stage(EventLoop& loop, double width, double height) : loop_(loop), width_(width), height_(height) {
  tick_origin_ = loop_.now();
  schedule_tick();
}

Stage::~Stage() { loop_.cancel(tick_timer_); }

void Stage::schedule_tick() {
  const double period_us = 1e6 / frame_rate_;
  Micros due = tick_origin_ + std::llround(double(ticks_since_origin_ + 1) * period_us);
  if (due + Micros(period_us) < loop_.now()) {
    // Far behind (a stall on the real clock): drop the missed ticks instead of bursting.
    tick_origin_ = loop_.now();
    ticks_since_origin_ = 0;
    due = tick_origin_ + std::llround(period_us);
  }
  tick_timer_ = loop_.at(due, [this] {
    ++ticks_since_origin_;
    tick();
    schedule_tick();
  });
}

void Stage::set_frame_rate(double fps) {
  fps = std::max(0.0, fps);
  if (fps == frame_rate_) return;
  if (frame_rate_ > 0 && fps == 0) frozen_at_ = now();
  if (frame_rate_ == 0 && fps > 0) {
    for (const auto& m : motions_) m->shift(now() - frozen_at_);
  }
  loop_.cancel(tick_timer_);
  frame_rate_ = fps;
  if (fps > 0) {
    tick_origin_ = now();
    ticks_since_origin_ = 0;
    schedule_tick();
  }
}

void Stage::tick() {
  ++ticks_;
  root_->advance(ticks_);
  // Motions before listeners: a motion that ended since the last tick is seen
  // as ended (its end event has run) by this tick's listeners.
  run_motions();
  run_listeners();
  if (present_) present_();
}

FrameListener Stage::on_frame(std::function<void()> listener) {
  const std::uint64_t id = next_listener_id_++;
  listeners_.push_back({id, std::move(listener)});
  return FrameListener(id);
}

void Stage::off_frame(FrameListener& listener) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e.id == listener.id_; });
  listener = {};
  if (it == listeners_.end()) return;
  if (running_listeners_) {
    it->run = nullptr;  // swept after the pass
  } else {
    listeners_.erase(it);
  }
}

void Stage::run_listeners() {
  running_listeners_ = true;
  const size_t count = listeners_.size();  // listeners attached now wait for the next tick
  for (size_t i = 0; i < count; ++i) {
    if (!listeners_[i].run) continue;
    auto run = listeners_[i].run;  // the vector may grow while it runs
    run();
  }
  running_listeners_ = false;
  std::erase_if(listeners_, [](const Listener& l) { return !l.run; });
}

std::shared_ptr<Motion> Stage::start_motion(DisplayPtr target, Property property, double from, double to,
                                            double seconds) {
  auto m = std::make_shared<Motion>(*this, std::move(target), property, from, to, seconds);
  track(m);
  return m;
}

void Stage::track(const std::shared_ptr<Motion>& m) {
  if (std::find(motions_.begin(), motions_.end(), m) == motions_.end()) motions_.push_back(m);
}

void Stage::untrack(const Motion* m) {
  std::erase_if(motions_, [m](const auto& p) { return p.get() == m; });
}

void Stage::run_motions() {
  const auto moving = motions_;
  for (const auto& m : moving) m->update(now());
}

DisplayObject* Stage::hit_at(Point p) {
  PointSearch s{p};
  search(*root_, Matrix{}, s);
  return s.path.empty() ? nullptr : s.path.front();
}

DisplayObject* Stage::tap_target_at(Point p) {
  PointSearch s{p, min_touch_size_};
  search(*root_, Matrix{}, s);
  auto it = std::find_if(s.path.begin(), s.path.end(), [](const DisplayObject* o) { return reacts_to_taps(*o); });
  return it != s.path.end() ? *it : s.near;
}

PointerWatch Stage::on_pointer(std::function<void(PointerPhase, Point)> watcher) {
  const std::uint64_t id = next_watcher_id_++;
  watchers_.push_back({id, std::move(watcher)});
  return PointerWatch(id);
}

void Stage::off_pointer(PointerWatch& watch) {
  auto it = std::find_if(watchers_.begin(), watchers_.end(), [&](const auto& e) { return e.id == watch.id_; });
  watch = {};
  if (it != watchers_.end()) it->run = nullptr;  // swept after the next notification
}

void Stage::notify_watchers(PointerPhase phase, Point p) {
  const size_t count = watchers_.size();  // watchers attached now see the next event
  ++notifying_;
  for (size_t i = 0; i < count; ++i) {
    if (!watchers_[i].run) continue;
    auto run = watchers_[i].run;  // the vector may grow while it runs
    run(phase, p);
  }
  if (--notifying_ == 0) std::erase_if(watchers_, [](const Watcher& w) { return !w.run; });
}

void Stage::press(Point p, int finger) {
  if (finger != 0) return;
  DisplayObject* target = tap_target_at(p);
  pressed_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>{};
  notify_watchers(PointerPhase::kPress, p);
}

void Stage::move(Point p, int finger) {
  if (finger != 0) return;
  notify_watchers(PointerPhase::kMove, p);
}

void Stage::release(Point p, int finger) {
  if (finger != 0) return;
  notify_watchers(PointerPhase::kRelease, p);
  const DisplayPtr pressed = pressed_.lock();
  pressed_.reset();
  DisplayObject* target = tap_target_at(p);
  if (!pressed || target != pressed.get()) return;
  // The tap reaches the target and then every tappable ancestor with a handler.
  std::vector<DisplayPtr> reached;
  for (DisplayObject* o = target; o; o = o->parent())
    if (reacts_to_taps(*o)) reached.push_back(o->shared_from_this());
  for (const DisplayPtr& o : reached) o->dispatch_tap();
}

}  // namespace lullabo
