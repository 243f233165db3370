#pragma once
// Where a song's sung lines fall against the karaoke display's half-second ticks. The player
// shows a row, and starts its wipe, on the first tick of the half second centred on the row's
// start tick: at 0.25 s + a whole number of half seconds. A line whose voice begins on such a
// moment is wiped exactly as it is sung, so every score has bars of whole half seconds with
// its lines on downbeats, and the song is moved so that each line's first sound (the
// consonants sung ahead of the downbeat) begins on one.

#include <string>

#include "content/lyric_builder.h"
#include "content/midi_file.h"

namespace lullabo::content {

// How long before its downbeat a line's first sound begins: its leading consonants are sung
// in about this long, and a line that starts on a vowel starts it a little early.
inline constexpr double kLineLead = 0.09;
// The moments at which the display can start a wipe: kDisplayPhase + n * kDisplayStep.
inline constexpr double kDisplayPhase = 0.25;
inline constexpr double kDisplayStep = 0.5;

// Delays every event (by less than half a second) so that the first sung line's downbeat lies
// kLineLead after a display moment. Throws std::runtime_error, naming the line, when a later
// line's downbeat does not then lie kLineLead after one too (a bar that is not a whole number
// of half seconds, or a line that does not start on a downbeat). Returns the delay.
double fit_to_display_grid(MidiSong& song);

// The display moment nearest to `seconds`.
[[nodiscard]] double nearest_display_moment(double seconds);

// The row that shows a line whose voice sounds from `first_sound` to `last_sound`: its start
// lies in the middle of the lyric tick the display shows it on, and its end lets the wipe end
// with the last sound.
[[nodiscard]] SungLine shown_line(double first_sound, double last_sound, const std::string& text);

}  // namespace lullabo::content
