#pragma once
// Biquad filter after the RBJ cookbook; coefficients may be changed while running.

#include "content/audio_buffer.h"

namespace lullabo::content {

class Biquad {
 public:
  enum class Type { kLowPass, kHighPass, kBandPass };
  // `freq` is kept between 20 Hz and 45 % of the sample rate.
  void set(Type type, double freq, double q, double sample_rate = kSampleRate);
  double process(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace lullabo::content
