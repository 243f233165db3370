/*
 * Judges audio by numbers, without changing it. Click detection and the energy measure both work
 * on a mono mix-down, the first through second differences against a local RMS, the second through
 * a high-pass filter. The edge peaks read the interleaved samples directly, so there the loudest
 * channel counts.
 */
#include "content/audio_checks.h"

#include <algorithm>
#include <cmath>

#include "content/biquad.h"

namespace lullabo::content {

std::vector<double> mono(const AudioBuffer& audio) {
  std::vector<double> m(audio.frames(), 0.0);
  for (std::size_t f = 0; f < m.size(); ++f) {
    double s = 0.0;
    for (int c = 0; c < audio.channels; ++c) s += audio.samples[f * audio.channels + c];
    // Averaging keeps the level of identical channels, but opposite ones cancel and vanish from
    // the checks built on this.
    m[f] = s / audio.channels;
  }
  return m;
}

std::vector<std::size_t> find_clicks(const AudioBuffer& audio, const ClickSettings& settings) {
  const std::vector<double> x = mono(audio);
  if (x.size() < 3) return {};
  std::vector<double> d2(x.size(), 0.0);
  // A straight slope gives 0 here, while a jump from 0 to 0.5 gives 0.5 and then -0.5.
  for (std::size_t n = 2; n < x.size(); ++n) d2[n] = x[n] - 2.0 * x[n - 1] + x[n - 2];
  // Prefix sums of squares give every window's RMS in constant time.
  std::vector<double> prefix(d2.size() + 1, 0.0);
  for (std::size_t n = 0; n < d2.size(); ++n) prefix[n + 1] = prefix[n] + d2[n] * d2[n];
  const auto half = static_cast<std::size_t>(settings.window_seconds * audio.sample_rate / 2.0);
  std::vector<std::size_t> clicks;
  for (std::size_t n = 2; n < d2.size(); ++n) {
    const double step = std::fabs(d2[n]);
    if (step < settings.floor) continue;
    const std::size_t lo = n > half ? n - half : 0;
    const std::size_t hi = std::min(d2.size(), n + half);
    const double rms = std::sqrt((prefix[hi] - prefix[lo]) / static_cast<double>(hi - lo));
    // The window contains the step itself. At the defaults and 44100 Hz it spans 882 frames, so a
    // lone jump stands about 21 times above its RMS, over the ratio of 12. Hits within 882 frames
    // of the last one kept are dropped.
    if (step > settings.ratio * rms && (clicks.empty() || n - clicks.back() > 2 * half)) clicks.push_back(n);
  }
  return clicks;
}

double energy_fraction_above(const AudioBuffer& audio, double hz) {
  const std::vector<double> x = mono(audio);
  Biquad highpass;
  highpass.set(Biquad::Type::kHighPass, hz, 0.7071067811865476, audio.sample_rate);
  double total = 0, high = 0;
  for (double s : x) {
    const double y = highpass.process(s);
    total += s * s;
    high += y * y;
  }
  return total > 0.0 ? high / total : 0.0;
}

namespace {
float peak_between(const AudioBuffer& audio, std::size_t first, std::size_t last) {
  float peak = 0.0F;
  for (std::size_t f = first; f < last; ++f)
    for (int c = 0; c < audio.channels; ++c) peak = std::max(peak, std::fabs(audio.samples[f * audio.channels + c]));
  return peak;
}
}  // namespace

float peak_in_first(const AudioBuffer& audio, double seconds) {
  return peak_between(audio, 0, std::min(audio.frames(), static_cast<std::size_t>(seconds * audio.sample_rate)));
}

float peak_in_last(const AudioBuffer& audio, double seconds) {
  // Limiting the count to the length keeps the unsigned subtraction below from wrapping on short
  // audio.
  const std::size_t n = std::min(audio.frames(), static_cast<std::size_t>(seconds * audio.sample_rate));
  return peak_between(audio, audio.frames() - n, audio.frames());
}

}  // namespace lullabo::content
