/*
 * Derives second-order filter coefficients and applies them sample by sample. Setting new
 * coefficients leaves the stored past samples alone, so a running filter continues from its
 * history.
 */
#include "content/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lullabo::content {

void Biquad::set(Type type, double freq, double q, double sample_rate) {
  // At 44100 Hz the upper limit is 19845 Hz; the lower limit on q keeps the division for alpha
  // finite.
  freq = std::clamp(freq, 20.0, sample_rate * 0.45);
  q = std::max(q, 0.1);
  const double w = 2.0 * std::numbers::pi * freq / sample_rate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q);
  const double a0 = 1.0 + alpha;
  switch (type) {
    case Type::kLowPass:
      b0_ = (1.0 - cw) / 2.0 / a0;
      b1_ = (1.0 - cw) / a0;
      b2_ = b0_;
      break;
    case Type::kHighPass:
      b0_ = (1.0 + cw) / 2.0 / a0;
      b1_ = -(1.0 + cw) / a0;
      b2_ = b0_;
      break;
    case Type::kBandPass:  // 0 dB peak gain
      b0_ = alpha / a0;
      b1_ = 0.0;
      b2_ = -alpha / a0;
      break;
  }
  a1_ = -2.0 * cw / a0;
  a2_ = (1.0 - alpha) / a0;
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must move first, or it would be overwritten.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

}  // namespace lullabo::content
