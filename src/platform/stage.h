// The screen: the stack of objects on it, its frame rate and the tick that
// moves time on. Every tick, in this order: playing clips move one frame on,
// motions move (and those that reached their end fire it), the per-frame
// listeners run and see the new frames and motions, then the screen is drawn.
// Taps come in between ticks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/clip.h"
#include "platform/event_loop.h"
#include "platform/motion.h"

namespace lullabo {

class FrameListener {
 public:
  FrameListener() = default;
  explicit operator bool() const { return id_ != 0; }

 private:
  friend class Stage;
  explicit FrameListener(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

// A handle on a pointer watcher, as FrameListener is on a per-frame listener.
class PointerWatch {
 public:
  PointerWatch() = default;
  explicit operator bool() const { return id_ != 0; }

 private:
  friend class Stage;
  explicit PointerWatch(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

enum class PointerPhase { kPress, kMove, kRelease };

class Stage {
 public:
  static constexpr double kFrameRate = 24;

  Stage(EventLoop& loop, double width, double height);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  EventLoop& loop() { return loop_; }
  Micros now() const { return loop_.now(); }

  // The stack of everything on the screen; index 0 is the bottom.
  Container& root() { return *root_; }
  const std::shared_ptr<Sprite>& root_ptr() { return root_; }

  // The screen area in pixels.
  double width() const { return width_; }
  double height() const { return height_; }
  void set_size(double w, double h) { width_ = w, height_ = h; }

  // 0 freezes every clip, per-frame listener and motion until set back.
  double frame_rate() const { return frame_rate_; }
  void set_frame_rate(double fps);

  // Per-frame listeners run in the order they were attached. One attached
  // during a tick first runs at the next tick; one detached during a tick
  // does not run again, even later in the same tick.
  FrameListener on_frame(std::function<void()> listener);
  void off_frame(FrameListener& listener);

  std::shared_ptr<Motion> start_motion(DisplayPtr target, Property property, double from, double to, double seconds);

  // Pointer input from the first finger (other fingers are ignored). A tap is a
  // press and a release on the same topmost tappable object, unless a watcher
  // took the gesture for a drag in between (cancel_tap).
  void press(Point p, int finger = 0);
  void move(Point p, int finger = 0);
  void release(Point p, int finger = 0);
  // Watchers see every press, move and release of the first finger, before
  // the tap is worked out. One detached while they run is not called again.
  PointerWatch on_pointer(std::function<void(PointerPhase, Point)> watcher);
  void off_pointer(PointerWatch& watch);
  // The press under way makes no tap when it is released.
  void cancel_tap() { pressed_.reset(); }
  // Small fingers: a tap that falls on no tappable object goes to the
  // topmost tappable object smaller than this size (pixels, either way) whose
  // bounds, grown about their centre to this size, hold the point, unless
  // something drawn lies above that object there. 0 (the default) is off.
  double min_touch_size() const { return min_touch_size_; }
  void set_min_touch_size(double px) { min_touch_size_ = std::max(0.0, px); }
  // The object whose tap handler a tap at `p` would run, or nullptr.
  DisplayObject* tap_target_at(Point p);
  // The topmost drawn leaf at `p` (visible, unmasked), or nullptr.
  DisplayObject* hit_at(Point p);

  // Runs after each tick's listeners and motions: the backend draws here.
  void set_presenter(std::function<void()> present) { present_ = std::move(present); }
  std::uint64_t tick_count() const { return ticks_; }
  // One tick at once (the scheduled ticks call it; tests may too).
  void tick();

  // Motion bookkeeping.
  void track(const std::shared_ptr<Motion>& m);
  void untrack(const Motion* m);

 private:
  struct Listener {
    std::uint64_t id;
    std::function<void()> run;
  };

  void schedule_tick();
  void run_listeners();
  void run_motions();

  EventLoop& loop_;
  std::shared_ptr<Sprite> root_ = std::make_shared<Sprite>();
  double width_, height_;
  double frame_rate_ = kFrameRate;
  double min_touch_size_ = 0;
  TimerId tick_timer_;
  Micros tick_origin_ = 0;
  std::uint64_t ticks_since_origin_ = 0;
  Micros frozen_at_ = 0;
  std::uint64_t ticks_ = 0;

  std::vector<Listener> listeners_;
  std::uint64_t next_listener_id_ = 1;
  bool running_listeners_ = false;

  struct Watcher {
    std::uint64_t id;
    std::function<void(PointerPhase, Point)> run;
  };
  void notify_watchers(PointerPhase phase, Point p);
  std::vector<Watcher> watchers_;
  std::uint64_t next_watcher_id_ = 1;
  int notifying_ = 0;  // watchers are swept only when no notification is under way

  std::vector<std::shared_ptr<Motion>> motions_;
  std::weak_ptr<DisplayObject> pressed_;
  std::function<void()> present_;
};

}  // namespace lullabo
