#pragma once
// Programme loudness after ITU-R BS.1770 (K-weighted, gated), measured with libebur128.

#include <utility>
#include <vector>

#include "content/audio_buffer.h"

namespace lullabo::content {

// Integrated loudness in LUFS. Sounds shorter than one 400 ms gating block are measured as if
// padded with silence to that length, so short effects still get a comparable figure.
[[nodiscard]] double integrated_loudness(const AudioBuffer& audio);

// The highest inter-sample peak (4x oversampled, after BS.1770) in dBTP.
[[nodiscard]] double true_peak_dbtp(const AudioBuffer& audio);

// EBU short-term loudness (kShortTermSeconds windows) every `step_seconds`: {window end, LUFS}
// for every window that has loudness.
inline constexpr double kShortTermSeconds = 3.0;
[[nodiscard]] std::vector<std::pair<double, double>> short_term_loudness(const AudioBuffer& audio, double step_seconds);

// The median short-term loudness of the windows lying inside the spans {from, to}; a span
// shorter than a window is judged by the window centred on it. NaN if there is none.
[[nodiscard]] double passage_loudness(const std::vector<std::pair<double, double>>& short_term,
                                      const std::vector<std::pair<double, double>>& spans);

// Scales the audio so that its integrated loudness is `target_lufs`, unless the peak would then
// exceed `peak_ceiling_dbfs`; then the peak ceiling decides.
void normalise(AudioBuffer& audio, double target_lufs, double peak_ceiling_dbfs);

}  // namespace lullabo::content
