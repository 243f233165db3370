#include "sfx/dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lullabo::sfx {

namespace {
// Partials stop well below Nyquist and below the range where they turn shrill.
constexpr double kPartialCeilingHz = 9000.0;
}  // namespace

double smooth(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

double Envelope::at(double t, double length) const {
  // Level of the attack-decay-sustain shape at time u (before the release).
  const auto shape = [&](double u) {
    if (u < attack) return smooth(u / attack);
    if (u < attack + decay) return 1.0 + (sustain - 1.0) * smooth((u - attack) / decay);
    return sustain;
  };
  if (t < 0.0) return 0.0;
  if (t < length) return shape(t);
  // Release from whatever level the shape had reached at the end of the length.
  if (release <= 0.0) return 0.0;
  const double r = (t - length) / release;
  return r >= 1.0 ? 0.0 : shape(length) * (1.0 - smooth(r));
}

double Noise::next() {
  const double white = uniform_(rng_);
  switch (color_) {
    case Color::kWhite: return white;
    case Color::kPink:
      b0_ = 0.99765 * b0_ + white * 0.0990460;
      b1_ = 0.96300 * b1_ + white * 0.2965164;
      b2_ = 0.57000 * b2_ + white * 1.0526913;
      return (b0_ + b1_ + b2_ + white * 0.1848) * 0.25;
    case Color::kBrown: brown_ = std::clamp(brown_ + white * 0.02, -1.0, 1.0) * 0.998; return brown_ * 3.0;
  }
  return white;
}

double Oscillator::next(double freq) {
  phase_ += freq / kSampleRate;
  phase_ -= std::floor(phase_);
  const double p = kTwoPi * phase_;
  if (wave_ == Wave::kSine) return std::sin(p);
  const int limit = std::max(1, std::min(max_harmonics_, static_cast<int>(kPartialCeilingHz / std::max(freq, 1.0))));
  double sum = 0.0;
  for (int k = 1; k <= limit; ++k) {
    switch (wave_) {
      case Wave::kSaw: sum += std::sin(k * p) / k; break;
      case Wave::kSquare:
        if (k % 2 == 1) sum += std::sin(k * p) / k;
        break;
      case Wave::kTriangle:
        if (k % 2 == 1) sum += ((k / 2) % 2 == 0 ? 1.0 : -1.0) * std::sin(k * p) / (k * k);
        break;
      default: break;
    }
  }
  return wave_ == Wave::kTriangle ? sum * 0.81 : sum * 0.6;
}

}  // namespace lullabo::sfx
