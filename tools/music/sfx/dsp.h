#pragma once
// Building blocks of the effects generator: envelopes, band-limited oscillators, noise,
// resonant filters and a formant voice.

#include <cstdint>
#include <numbers>
#include <random>

#include "content/audio_buffer.h"
#include "content/biquad.h"

namespace lullabo::sfx {

inline constexpr double kSampleRate = content::kSampleRate;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// 0 at x = 0 rising to 1 at x = 1 along half a cosine: the edge of every fade.
double smooth(double x);

// Attack, decay to sustain, hold until the part's length, release to silence. Every segment is
// a smooth curve, and the envelope starts and ends at exactly zero, so no part can click.
struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.05;

  [[nodiscard]] double at(double t, double length) const;
};

using content::Biquad;

// White, pink (Paul Kellet's filter) or brown noise from a seeded generator.
class Noise {
 public:
  enum class Color { kWhite, kPink, kBrown };
  Noise(Color color, std::uint32_t seed) : color_(color), rng_(seed) {}
  double next();

 private:
  Color color_;
  std::mt19937 rng_;
  std::uniform_real_distribution<double> uniform_{-1.0, 1.0};
  double b0_ = 0, b1_ = 0, b2_ = 0, brown_ = 0;
};

// Harmonic oscillator: sums partials below a ceiling, so even a sawtooth stays soft and free
// of aliasing.
class Oscillator {
 public:
  enum class Wave { kSine, kTriangle, kSaw, kSquare };
  Oscillator(Wave wave, int max_harmonics) : wave_(wave), max_harmonics_(max_harmonics) {}
  double next(double freq);

 private:
  Wave wave_;
  int max_harmonics_;
  double phase_ = 0.0;
};

}  // namespace lullabo::sfx
