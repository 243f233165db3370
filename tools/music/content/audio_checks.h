#pragma once
// Measurements that stand in for listening: clicks, harshness and the level at the edges.

#include <cstddef>
#include <vector>

#include "content/audio_buffer.h"

namespace lullabo::content {

// A click is a sudden step that the signal's own motion around it does not explain: the second
// difference of the (mono) signal stands far above its local RMS. Bandlimited music, even a
// struck bell, rises over several samples and stays well below the ratio.
struct ClickSettings {
  double window_seconds = 0.02;  // local RMS window around each sample
  double ratio = 12.0;           // how far above the local RMS a step must stand
  double floor = 0.01;           // steps smaller than this are inaudible whatever the ratio
};

// Frame indices of detected clicks (at most one per window).
[[nodiscard]] std::vector<std::size_t> find_clicks(const AudioBuffer& audio, const ClickSettings& settings = {});

// Fraction of the signal's energy above `hz` (a second-order high-pass); a proxy for shrillness.
[[nodiscard]] double energy_fraction_above(const AudioBuffer& audio, double hz);

// Largest absolute sample within the first and within the last `seconds`.
[[nodiscard]] float peak_in_first(const AudioBuffer& audio, double seconds);
[[nodiscard]] float peak_in_last(const AudioBuffer& audio, double seconds);

// Mono mix-down.
[[nodiscard]] std::vector<double> mono(const AudioBuffer& audio);

}  // namespace lullabo::content
