#pragma once
// Mixing directives that a score carries beside its ABC music, in lines of the form
//   %%lullabo layer track=1 program=10 velocity=55 transpose=12
//   %%lullabo reverb room=0.6 damping=0.4 width=0.9 level=0.5
// abc2midi passes such lines by; the song renderer reads them from the score itself.

#include <filesystem>
#include <string>
#include <vector>

#include "content/midi_file.h"
#include "content/synth.h"

namespace lullabo::content {

// Doubles the notes of one voice on another instrument (e.g. a hummed melody with a music box
// an octave above).
struct Layer {
  int track = 1;    // MIDI track of the voice, 1 for the first voice
  int program = 0;  // General MIDI program, 0-based
  int velocity_percent = 100;
  int transpose = 0;  // semitones
  int volume = 100;   // channel volume (CC 7)
  int pan = 64;       // CC 10
  int reverb = 64;    // reverb send (CC 91)
};

struct ScoreDirectives {
  std::vector<Layer> layers;
  ReverbSettings reverb;
};

// Throws std::runtime_error on an unknown directive or key.
[[nodiscard]] ScoreDirectives parse_directives(const std::string& abc_text);

// Adds the events of every layer to the song, each layer on a channel of its own.
void apply_layers(MidiSong& song, const std::vector<Layer>& layers);

}  // namespace lullabo::content
