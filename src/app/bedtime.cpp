#include "app/bedtime.h"

namespace lullabo {

void BedtimeTimer::arm(BedtimeChoice choice, std::function<void()> on_expired) {
  loop_.cancel(timer_);
  choice_ = choice;
  expired_ = false;
  if (const int minutes = bedtime_minutes(choice); minutes > 0) {
    timer_ = loop_.after_ms(minutes * 60'000.0, lifetime_.guard([this, on_expired = std::move(on_expired)] {
      timer_ = {};
      expired_ = true;
      if (on_expired) on_expired();
    }));
  }
}

}  // namespace lullabo
