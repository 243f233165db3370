#include "content/limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace lullabo::content {

namespace {
// The gain starts falling this long before a peak, so it is fully down when the peak arrives.
constexpr double kLookAheadSeconds = 0.005;
// After a peak the gain recovers over this long, slow enough not to pump.
constexpr double kReleaseSeconds = 0.15;
}  // namespace

double limit_peaks(AudioBuffer& audio, double ceiling_dbfs) {
  const double ceiling = db_to_gain(ceiling_dbfs);
  const std::size_t frames = audio.frames();
  const int ch = audio.channels;
  // Gain each frame needs on its own.
  std::vector<double> need(frames, 1.0);
  for (std::size_t f = 0; f < frames; ++f) {
    double peak = 0.0;
    for (int c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(static_cast<double>(audio.samples[f * ch + c])));
    if (peak > ceiling) need[f] = ceiling / peak;
  }
  const auto look = static_cast<std::size_t>(kLookAheadSeconds * audio.sample_rate);
  // Minimum of the needed gain over the look-ahead window (monotonic deque).
  std::vector<double> window_min(frames, 1.0);
  std::deque<std::size_t> q;
  for (std::size_t f = 0; f < frames + look; ++f) {
    if (f < frames) {
      while (!q.empty() && need[q.back()] >= need[f]) q.pop_back();
      q.push_back(f);
    }
    if (f >= look) {
      const std::size_t out = f - look;
      while (!q.empty() && q.front() < out) q.pop_front();
      if (out < frames && !q.empty()) window_min[out] = need[q.front()];
    }
  }
  // Fall linearly across the look-ahead to each window minimum, recover exponentially.
  const double attack_step = 1.0 / static_cast<double>(std::max<std::size_t>(look, 1));
  const double release = 1.0 - std::exp(-1.0 / (kReleaseSeconds * audio.sample_rate));
  double gain = 1.0;
  double deepest = 1.0;
  for (std::size_t f = 0; f < frames; ++f) {
    const double target = window_min[f];
    if (target < gain) gain = std::max(target, gain - attack_step);
    else gain += (target - gain) * release;
    gain = std::min(gain, need[f]);  // never let a peak through
    deepest = std::min(deepest, gain);
    for (int c = 0; c < ch; ++c) audio.samples[f * ch + c] = static_cast<float>(audio.samples[f * ch + c] * gain);
  }
  return gain_to_db(deepest);
}

}  // namespace lullabo::content
