/*
 * Measures loudness and true peak through libebur128 and scales audio to a target. Whole-signal
 * measurements share one helper that feeds and pads the audio; the short-term series feeds its own
 * state step by step, and its result is the input for judging single passages.
 */
#include "content/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace lullabo::content {

namespace {

constexpr double kGatingBlockSeconds = 0.4;
constexpr std::size_t kChunkFrames = 4096;

struct StateDeleter {
  // The library takes a pointer to the pointer, so the address of this local copy is passed.
  void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};
using State = std::unique_ptr<ebur128_state, StateDeleter>;

State measure(const AudioBuffer& audio, int mode) {
  State state(ebur128_init(static_cast<unsigned>(audio.channels), static_cast<unsigned long>(audio.sample_rate), mode));
  if (!state) throw std::runtime_error("libebur128: cannot initialise");
  const std::size_t frames = audio.frames();
  // The last chunk may be shorter, hence the minimum.
  for (std::size_t f = 0; f < frames; f += kChunkFrames) {
    const std::size_t n = std::min(kChunkFrames, frames - f);
    ebur128_add_frames_float(state.get(), audio.samples.data() + f * audio.channels, n);
  }
  // At 44100 Hz a block is 17640 frames; shorter audio is topped up with silence, as without one
  // full block there would be nothing to gate.
  const auto min_frames = static_cast<std::size_t>(kGatingBlockSeconds * audio.sample_rate);
  if (frames < min_frames) {
    const std::vector<float> silence((min_frames - frames) * audio.channels, 0.0F);
    ebur128_add_frames_float(state.get(), silence.data(), min_frames - frames);
  }
  return state;
}

}  // namespace

double true_peak_dbtp(const AudioBuffer& audio) {
  const State state = measure(audio, EBUR128_MODE_TRUE_PEAK);
  double peak = 0.0;
  for (unsigned c = 0; c < static_cast<unsigned>(audio.channels); ++c) {
    double p = 0.0;
    if (ebur128_true_peak(state.get(), c, &p) != EBUR128_SUCCESS) throw std::runtime_error("libebur128: no true peak");
    peak = std::max(peak, p);
  }
  // The lower bound turns silence into -180 instead of minus infinity.
  return 20.0 * std::log10(std::max(peak, 1e-9));
}

std::vector<std::pair<double, double>> short_term_loudness(const AudioBuffer& audio, double step_seconds) {
  State state(ebur128_init(static_cast<unsigned>(audio.channels), static_cast<unsigned long>(audio.sample_rate),
                           EBUR128_MODE_S));
  if (!state) throw std::runtime_error("libebur128: cannot initialise");
  std::vector<std::pair<double, double>> out;
  const auto step = static_cast<std::size_t>(step_seconds * audio.sample_rate);
  // A step that rounds down to zero frames yields an empty result, and a remainder shorter than a
  // step is not measured.
  for (std::size_t at = 0; step > 0 && at + step <= audio.frames(); at += step) {
    ebur128_add_frames_float(state.get(), audio.samples.data() + at * static_cast<std::size_t>(audio.channels), step);
    const double end = static_cast<double>(at + step) / audio.sample_rate;
    double l = 0.0;
    // Windows not yet filled are skipped: with 0.5 s steps the first entry ends at 3.0 s. The
    // small tolerance absorbs rounding, and silent windows drop out as not finite.
    if (end >= kShortTermSeconds - 1e-9 && ebur128_loudness_shortterm(state.get(), &l) == EBUR128_SUCCESS &&
        std::isfinite(l))
      out.emplace_back(end, l);
  }
  return out;
}

double passage_loudness(const std::vector<std::pair<double, double>>& short_term,
                        const std::vector<std::pair<double, double>>& spans) {
  std::vector<double> inside;
  for (const auto& [from, to] : spans) {
    if (to - from < kShortTermSeconds) {
      // the window centred on a short passage
      const double centre_end = (from + to) / 2 + kShortTermSeconds / 2;
      // For a span from 10 to 12 s the wanted window ends at 12.5 s, and the measured one ending
      // closest to that is taken.
      const auto nearest = std::min_element(short_term.begin(), short_term.end(), [&](const auto& a, const auto& b) {
        return std::fabs(a.first - centre_end) < std::fabs(b.first - centre_end);
      });
      if (nearest != short_term.end()) inside.push_back(nearest->second);
      continue;
    }
    // A span from 10 to 15 s takes windows ending from 13 to 15 s.
    for (const auto& [end, l] : short_term)
      if (end - kShortTermSeconds >= from - 1e-9 && end <= to + 1e-9) inside.push_back(l);
  }
  if (inside.empty()) return NAN;
  std::sort(inside.begin(), inside.end());
  // With an even count this is the upper of the two middle values.
  return inside[inside.size() / 2];
}

double integrated_loudness(const AudioBuffer& audio) {
  State state = measure(audio, EBUR128_MODE_I);
  double lufs = 0.0;
  ebur128_loudness_global(state.get(), &lufs);
  return lufs;
}

void normalise(AudioBuffer& audio, double target_lufs, double peak_ceiling_dbfs) {
  // At -20 LUFS with a target of -14 the wish is +6 dB, but a peak of -3 under a ceiling of -1
  // allows +2, so +2 is applied. This limit uses the sample peak, not the true peak.
  const double gain_db = target_lufs - integrated_loudness(audio);
  apply_gain(audio, db_to_gain(std::min(gain_db, peak_ceiling_dbfs - peak_dbfs(audio))));
}

}  // namespace lullabo::content
