#pragma once
// A song's sung voice as one track: every line sung by the HTS voice, fitted to the score,
// brought to the songs' sample rate.

#include <cmath>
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

// Where a voice is heard: its first and last moment whose level (10 ms RMS in 5 ms steps)
// comes within kSoundRangeDb of the loudest moment looked at.
struct SoundSpan {
  double first = NAN, last = NAN;
};
inline constexpr double kSoundRangeDb = 35.0;

// The sound in `mono` (at content::kSampleRate, its sample 0 at song time `offset`) between
// song times `from` and `to`, in song time.
[[nodiscard]] SoundSpan sound_span(const std::vector<float>& mono, double from, double to, double offset = 0.0);

struct SungTrack {
  std::vector<float> mono;  // at content::kSampleRate, as long as the song
  std::vector<PhrasePlan> plans;
  // each line's sound as sung: it begins on a display moment (within a frame of the voice)
  // and ends with the line's last note
  std::vector<SoundSpan> sounds;
  std::vector<PlanAdjust> adjusts;  // how each line's plan was corrected to get there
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
