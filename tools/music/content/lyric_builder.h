#pragma once
// Builds a song's lyric script from its rendered score: the sung lines come from the
// syllables that abc2midi writes as karaoke text events, timed by the notes they sit on,
// and the verse breaks are placed in the instrumental gaps between verses.

#include <optional>
#include <string>
#include <vector>

#include "content/lyric_script.h"
#include "content/midi_file.h"

namespace lullabo::content {

struct SungLine {
  double start = 0.0;  // onset of the first syllable
  double end = 0.0;    // the wipe reaches the end of the text here
  std::string text;
};

// One syllable of the words on the note it is sung on.
struct SungSyllable {
  std::string text;  // as abc2midi writes it: a word's last syllable ends with a space or mark
  int key = 0;       // MIDI key of the note
  double on = 0.0;
  double off = 0.0;
};

// A sung line: its syllables in order, and the line as the lyric script shows it.
struct SungPhrase {
  std::vector<SungSyllable> syllables;
  std::string text;
};

// Sung lines in order; lines of the score without words give none. The lyric scripts and the
// sung voice both read the words from here, so what is shown is what is sung.
[[nodiscard]] std::vector<SungPhrase> sung_phrases(const MidiSong& song);
[[nodiscard]] std::vector<SungLine> sung_lines(const MidiSong& song);

// The scene changes a song must leave room for: one per verse break after verses 1 and 2.
struct SceneChanges {
  double first = 0.0;
  double second = 0.0;
};

// Fifteen rows: the twelve sung lines with a break row after every fourth. A break lies
// between the end of the verse's last line and the start of the next verse (or the song's
// end), runs whole or half seconds, and covers its scene change give or take
// kSceneChangeTolerance. Throws std::runtime_error explaining what cannot be met.
[[nodiscard]] std::vector<LyricRow> build_script_rows(const std::vector<SungLine>& lines, const SceneChanges& changes,
                                                      double song_seconds);

inline constexpr double kSceneChangeTolerance = 0.5;
inline constexpr int kMinStartTickGap = 5;

}  // namespace lullabo::content
