/*
 * Feeds the audio to libebur128 and reads back its gated loudness. Normalising turns the distance
 * to the target into a single gain for the whole buffer, so the dynamics stay as they were.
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
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};
using State = std::unique_ptr<ebur128_state, StateDeleter>;

State measure(const AudioBuffer& audio, int mode) {
    State state(ebur128_init(static_cast<unsigned>(audio.channels), static_cast<unsigned long>(audio.sample_rate), mode));
    if (!state) throw std::runtime_error("libebur128: cannot initialise");
    const std::size_t frames = audio.frames();
    for (std::size_t f = 0; f < frames; f += kChunkFrames) {
        const std::size_t n = std::min(kChunkFrames, frames - f);
        // The offset counts samples, but the library takes its length in frames.
        ebur128_add_frames_float(state.get(), audio.samples.data() + f * audio.channels, n);
    }
    const auto min_frames = static_cast<std::size_t>(kGatingBlockSeconds * audio.sample_rate);
    // At 44100 Hz a sound of 4410 frames gets 13230 frames of silence to fill one block; without a
    // full block there would be nothing to measure.
    if (frames < min_frames) {
        const std::vector<float> silence((min_frames - frames) * audio.channels, 0.0F);
        ebur128_add_frames_float(state.get(), silence.data(), min_frames - frames);
    }
    return state;
}

}  // namespace

double integrated_loudness(const AudioBuffer& audio) {
    State state = measure(audio, EBUR128_MODE_I);
    double lufs = 0.0;
    ebur128_loudness_global(state.get(), &lufs);
    return lufs;
}

void normalise(AudioBuffer& audio, double target_lufs, double peak_ceiling_dbfs) {
    const double gain_db = target_lufs - integrated_loudness(audio);
    // The smaller gain wins: 14 dB wanted with only 9 dB of headroom gives 9. Silence measures
    // minus infinity, so the finite peak term decides and the zeros stay zero.
    apply_gain(audio, db_to_gain(std::min(gain_db, peak_ceiling_dbfs - peak_dbfs(audio))));
}

}  // namespace lullabo::content
