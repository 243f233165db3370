// Kinetic vertical scrolling: tall content inside a container shows only what
// lies within a viewport, follows the first finger up and down, glides on
// after a flick and eases to a stop at either end. A thin bar at the
// viewport's right edge shows where the view is while it moves. A press that
// turns into a drag is not a tap; a press that barely moves still is.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "platform/display_object.h"
#include "platform/stage.h"

namespace lullabo {

class ScrollController {
 public:
  // The finger must move this far before a press becomes a drag.
  static constexpr double kDragThresholdPx = 10;
  // The flick's speed is measured over the last stretch of the drag.
  static constexpr double kVelocityWindowMs = 100;
  // Slower releases stop where they are.
  static constexpr double kMinFlickSpeed = 60;  // pixels a second
  // A glide loses speed exponentially at this rate...
  static constexpr double kGlideDecayPerSecond = 3;
  // ...and ends below this speed.
  static constexpr double kGlideStopSpeed = 15;  // pixels a second
  // The scroll bar: its width and its gap from the viewport's right edge as
  // shares of the viewport's width, its shortest length as a share of its
  // height; it goes from sight this long after the content comes to rest.
  static constexpr double kBarWidthShare = 0.008;
  static constexpr double kBarGapShare = 0.006;
  static constexpr double kBarMinLengthShare = 0.1;
  static constexpr std::uint32_t kBarColor = 0x3E2F3A;
  static constexpr double kBarAlpha = 0.45;
  static constexpr double kBarHideMs = 600;

  // `content` is (or will be) a child of `container`, its top at the
  // container's origin; `viewport` is in screen pixels. The content is masked
  // to the viewport at once.
  ScrollController(Stage& stage, DisplayPtr content, DisplayPtr container, Rect viewport);
  ~ScrollController();
  ScrollController(const ScrollController&) = delete;
  ScrollController& operator=(const ScrollController&) = delete;

  // How far the content is scrolled up: 0 shows its top, max_offset() its bottom.
  double offset() const { return offset_; }
  double max_offset() const;
  bool dragging() const { return dragging_; }
  bool gliding() const { return static_cast<bool>(glide_); }
  // The scroll bar, shown while the content moves.
  const DisplayObject& bar() const { return *bar_; }

 private:
  struct Sample {
    Micros at;
    double y;
  };

  void on_pointer(PointerPhase phase, Point p);
  bool takes_press(Point p);
  void set_offset(double offset);
  void start_glide(double speed);
  void glide_step();
  void stop_glide();
  void show_bar();
  void rest_bar();

  Stage& stage_;
  DisplayPtr content_;
  DisplayPtr container_;
  DisplayPtr mask_;
  Rect viewport_;
  double content_top_;  // the content's y at offset 0
  double offset_ = 0;

  PointerWatch watch_;
  bool tracking_ = false;
  bool dragging_ = false;
  double press_y_ = 0;
  double press_offset_ = 0;
  std::deque<Sample> samples_;

  FrameListener glide_;
  double glide_speed_ = 0;  // offset units a second
  double glide_decay_ = kGlideDecayPerSecond;
  bool easing_to_end_ = false;  // the glide was slowed to come to rest on an end
  Micros glide_at_ = 0;

  DisplayPtr bar_;
  TimerId bar_hide_;
};

}  // namespace lullabo
