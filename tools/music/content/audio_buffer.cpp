/*
 * Measures and reshapes interleaved float audio. The peak in dB is derived from the linear peak,
 * while gain and fades overwrite the caller's samples and clamp nothing, so a gain above 1 can
 * push them past full scale.
 */
#include "content/audio_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lullabo::content {

namespace {
constexpr double kSilenceFloorDb = -200.0;
}

float peak_of(const AudioBuffer& audio) {
  float peak = 0.0F;
  for (float s : audio.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

double peak_dbfs(const AudioBuffer& audio) {
  const float peak = peak_of(audio);
  // The logarithm of zero is minus infinity, so silence returns a finite floor that callers can
  // still calculate with.
  return peak > 0.0F ? gain_to_db(peak) : kSilenceFloorDb;
}

void apply_gain(AudioBuffer& audio, double gain) {
  for (float& s : audio.samples) s = static_cast<float>(s * gain);
}

void fade_edges(AudioBuffer& audio, double fade_in_seconds, double fade_out_seconds) {
  const std::size_t frames = audio.frames();
  const auto ramp = [&](std::size_t count, bool at_start) {
    count = std::min(count, frames);
    for (std::size_t i = 0; i < count; ++i) {
      const double x = static_cast<double>(i) / static_cast<double>(count);
      const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * x);
      // Each ramp is 0 at its outermost frame and 0.5 halfway; the closing one counts backwards
      // from the last frame.
      const std::size_t frame = at_start ? i : frames - 1 - i;
      for (int c = 0; c < audio.channels; ++c) {
        float& s = audio.samples[frame * audio.channels + c];
        s = static_cast<float>(s * g);
      }
    }
  };
  ramp(static_cast<std::size_t>(fade_in_seconds * audio.sample_rate), true);
  ramp(static_cast<std::size_t>(fade_out_seconds * audio.sample_rate), false);
}

double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
double gain_to_db(double gain) { return 20.0 * std::log10(gain); }

}  // namespace lullabo::content
