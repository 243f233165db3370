#pragma once
// Building blocks of the effects generator: envelopes, band-limited oscillators, noise,
// resonant filters and a formant voice.

#include <cstdint>
#include <random>

namespace lullabo::sfx {

inline constexpr double kSampleRate = 44100.0;

// Attack, decay to sustain, hold until the part's length, release to silence. Every segment is
// a smooth curve, and the envelope starts and ends at exactly zero, so no part can click.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;

    [[nodiscard]] double at(double t, double length) const;
};

// Biquad filter after the RBJ cookbook; coefficients may be changed while running.
class Biquad {
public:
    enum class Type { kLowPass, kHighPass, kBandPass };
    void set(Type type, double freq, double q);
    double process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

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
