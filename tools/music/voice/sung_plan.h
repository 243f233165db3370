#pragma once
// Plans how one sung line is voiced: which phones fall on which notes, where each phone starts
// and ends (in synthesis frames) and the pitch of every frame. The vowel of each syllable
// starts on its note's onset; the consonants before it are sung just ahead of the beat, as a
// singer does, and the line's last note is let go a little early to breathe.

#include <vector>

#include "content/lyric_builder.h"
#include "voice/festival_phones.h"

namespace lullabo::voice {

// A note sung on a phone group: its onset in song seconds and its key after transposition.
struct PlannedNote {
  double onset = 0.0;
  int key = 0;
  double length = 0.0;  // until the next note's onset or the line's end
};

struct PhrasePlan {
  double start = 0.0;        // song time of frame 0
  double first_sound = 0.0;  // song time the first phone after the silence starts
  double last_sound = 0.0;   // ... and the last one ends (with PlanAdjust::longer)
  double frame_seconds = 0.005;
  std::vector<Phone> phones;      // silence, the sung phones, silence
  std::vector<int> boundaries;    // phones.size() + 1 frame indices, increasing
  std::vector<double> semitones;  // the pitch of every frame as a fractional MIDI key
  std::vector<PlannedNote> notes;
};

// Corrections found by singing the line and listening to it: its first syllable (consonants and
// vowel alike) begins `earlier` seconds sooner, the rest of the line staying on its beats, and
// its last note is held `longer` seconds more. `first_sound` and `last_sound` stay where the
// plan wanted them without corrections.
struct PlanAdjust {
  double earlier = 0.0;
  double longer = 0.0;
};

// Throws std::runtime_error when the line has no sung phones.
[[nodiscard]] PhrasePlan plan_phrase(const content::SungPhrase& phrase, const PhoneLine& phones, int transpose,
                                     double frame_seconds, const PlanAdjust& adjust = {});

}  // namespace lullabo::voice
