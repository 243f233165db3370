#include "content/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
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
        ebur128_add_frames_float(state.get(), audio.samples.data() + f * audio.channels, n);
    }
    const auto min_frames = static_cast<std::size_t>(kGatingBlockSeconds * audio.sample_rate);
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

double max_momentary_loudness(const AudioBuffer& audio) {
    State state(ebur128_init(static_cast<unsigned>(audio.channels), static_cast<unsigned long>(audio.sample_rate), EBUR128_MODE_M));
    if (!state) throw std::runtime_error("libebur128: cannot initialise");
    const auto hop = static_cast<std::size_t>(0.1 * audio.sample_rate);
    double best = -std::numeric_limits<double>::infinity();
    const std::size_t frames = audio.frames();
    for (std::size_t f = 0; f < frames; f += hop) {
        const std::size_t n = std::min(hop, frames - f);
        ebur128_add_frames_float(state.get(), audio.samples.data() + f * audio.channels, n);
        double m = 0.0;
        if (ebur128_loudness_momentary(state.get(), &m) == EBUR128_SUCCESS) best = std::max(best, m);
    }
    return best;
}

NormaliseResult normalise(AudioBuffer& audio, double target_lufs, double peak_ceiling_dbfs) {
    NormaliseResult r;
    r.loudness_before = integrated_loudness(audio);
    r.gain_db = target_lufs - r.loudness_before;
    const double peak_db = peak_dbfs(audio);
    if (peak_db + r.gain_db > peak_ceiling_dbfs) {
        r.gain_db = peak_ceiling_dbfs - peak_db;
        r.peak_limited = true;
    }
    apply_gain(audio, db_to_gain(r.gain_db));
    return r;
}

}  // namespace lullabo::content
