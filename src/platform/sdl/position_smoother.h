// Smooths a streamed song's position. SDL_mixer reports it in buffer-sized
// steps, about one buffer ahead of what is heard; the lyric wipe and the lyric
// tick need a position that moves with time and never goes back. The smoother
// runs a steady clock from the last reading and pulls it a little towards each
// new one; a reading that is far off (a seek, a stall) is taken as it stands,
// but even then what is reported never decreases.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/clock.h"

namespace lullabo {

class PositionSmoother {
 public:
  // Readings further than this from the running estimate replace it.
  static constexpr double kResyncMs = 300;
  // The share of the gap to a new reading that each reading closes.
  static constexpr double kPull = 0.1;

  void reset(double position_ms, Micros now) {
    estimate_ = reported_ = position_ms;
    at_ = now;
  }

  double sample(double raw_ms, Micros now) {
    const double predicted = estimate_ + to_ms(now - at_);
    const double gap = raw_ms - predicted;
    estimate_ = std::abs(gap) > kResyncMs ? raw_ms : predicted + gap * kPull;
    at_ = now;
    reported_ = std::max(reported_, estimate_);
    return reported_;
  }

  double reported() const { return reported_; }

 private:
  double estimate_ = 0;
  double reported_ = 0;
  Micros at_ = 0;
};

}  // namespace lullabo
