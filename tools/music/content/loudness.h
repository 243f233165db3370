#pragma once
// Programme loudness after ITU-R BS.1770 (K-weighted, gated), measured with libebur128.

#include "content/audio_buffer.h"

namespace lullabo::content {

// Integrated loudness in LUFS. Sounds shorter than one 400 ms gating block are measured as if
// padded with silence to that length, so short effects still get a comparable figure.
[[nodiscard]] double integrated_loudness(const AudioBuffer& audio);

// Scales the audio so that its integrated loudness is `target_lufs`, unless the peak would then
// exceed `peak_ceiling_dbfs`; then the peak ceiling decides.
void normalise(AudioBuffer& audio, double target_lufs, double peak_ceiling_dbfs);

}  // namespace lullabo::content
