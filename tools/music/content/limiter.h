#pragma once
// A look-ahead peak limiter: turns down the few loudest moments (a struck marimba bar, a
// plucked string) smoothly enough that no step in gain can be heard as a click.

#include "content/audio_buffer.h"

namespace lullabo::content {

// Afterwards no sample exceeds `ceiling_dbfs`. Returns the largest gain reduction in dB.
double limit_peaks(AudioBuffer& audio, double ceiling_dbfs);

}  // namespace lullabo::content
