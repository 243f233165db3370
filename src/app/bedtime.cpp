/*
 * Arms the bedtime timer: both timers of an earlier choice are cancelled first, so setting it
 * again never leaves an old callback to fire.
 */
#include "app/bedtime.h"

namespace lullabo {

void BedtimeTimer::arm(BedtimeChoice choice, std::function<void()> on_expired, std::function<void()> on_near) {
  loop_.cancel(timer_);
  loop_.cancel(near_);
  choice_ = choice;
  expired_ = false;
  const int minutes = bedtime_minutes(choice);
  // A 15-minute count calls on_near after 14 minutes; a 1-minute count equals kNearMs and calls it
  // right here, before arm() returns.
  if (on_near && (choice == BedtimeChoice::kAfterThisSong || (minutes > 0 && minutes * 60'000.0 <= kNearMs))) on_near();
  else if (on_near && minutes > 0)
    near_ = loop_.after_ms(minutes * 60'000.0 - kNearMs, lifetime_.guard([this, on_near = std::move(on_near)] {
      near_ = {};
      on_near();
    }));
  if (minutes > 0) {
    timer_ = loop_.after_ms(minutes * 60'000.0, lifetime_.guard([this, on_expired = std::move(on_expired)] {
      timer_ = {};
      expired_ = true;
      if (on_expired) on_expired();
    }));
  }
}

}  // namespace lullabo
