// The bedtime timer a parent sets behind the gate. Its count starts when it
// is set (or when the app starts with it kept, or when a parent leaves the
// good-night screen); a pick or a trip home leaves it running. Once it is
// due, the song that plays finishes and the good-night screen comes instead
// of the next one. "After this song" is due at once: the song that plays, or
// the next one to start, is the last.
#pragma once

#include <functional>

#include "app/song_voice.h"
#include "platform/event_loop.h"
#include "platform/lifetime.h"

namespace lullabo {

class BedtimeTimer {
 public:
  explicit BedtimeTimer(EventLoop& loop) : loop_(loop) {}
  ~BedtimeTimer() {
    loop_.cancel(timer_);
    loop_.cancel(near_);
  }
  BedtimeTimer(const BedtimeTimer&) = delete;
  BedtimeTimer& operator=(const BedtimeTimer&) = delete;

  // The good-night screen's art is made this long before the minutes are up.
  static constexpr double kNearMs = 60'000;
  // Starts the count of `choice` from now; `on_expired` runs when its minutes
  // are up, `on_near` kNearMs before (at once for a count shorter than that,
  // and for "after this song").
  void arm(BedtimeChoice choice, std::function<void()> on_expired = nullptr, std::function<void()> on_near = nullptr);
  BedtimeChoice choice() const { return choice_; }
  // The song that ends now is the last one.
  bool due() const { return choice_ == BedtimeChoice::kAfterThisSong || expired_; }
  // The minutes are up.
  bool expired() const { return expired_; }

 private:
  EventLoop& loop_;
  BedtimeChoice choice_ = BedtimeChoice::kOff;
  bool expired_ = false;
  TimerId timer_, near_;
  Lifetime lifetime_;
};

}  // namespace lullabo
