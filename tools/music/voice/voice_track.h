#pragma once
// A song's sung voice as one track: every line sung by the HTS voice, fitted to the score,
// brought to the songs' sample rate.

#include <filesystem>
#include <vector>

#include "content/audio_buffer.h"
#include "content/lyric_builder.h"
#include "voice/hts_singer.h"
#include "voice/sung_plan.h"

namespace lullabo::voice {

// Octaves the voice sings away from the written melody so that it stays in the range the
// voice sings well (a shift by octaves keeps it in the song's harmony).
[[nodiscard]] int voice_transpose(const std::vector<content::SungPhrase>& phrases);

struct SungTrack {
    std::vector<float> mono;  // at content::kSampleRate, as long as the song
    std::vector<PhrasePlan> plans;
    int transpose = 0;
};

// `breath` false leaves out the whispered breath (to measure the voice's pitch, say).
[[nodiscard]] SungTrack sing_song(const std::vector<content::SungPhrase>& phrases, const std::vector<PhoneLine>& phones,
                                  HtsSinger& singer, double song_seconds, bool breath = true);

// Mono audio at `from` Hz resampled to `to` Hz.
[[nodiscard]] std::vector<float> resample(const std::vector<float>& in, int from, int to);

// The voice in the middle of the stereo picture. It gets no room of its own: any reverb on the
// voice blurred its words for the recogniser more than the accompaniment did.
[[nodiscard]] content::AudioBuffer centred(const std::vector<float>& mono);

}  // namespace lullabo::voice
