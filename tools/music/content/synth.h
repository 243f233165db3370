#pragma once
// Renders timed MIDI channel messages through FluidSynth and a General MIDI soundfont.

#include <filesystem>
#include <memory>
#include <vector>

#include "content/audio_buffer.h"
#include "content/midi_file.h"

namespace lullabo::content {

struct ReverbSettings {
  double room = 0.55;
  double damping = 0.4;
  double width = 0.8;
  double level = 0.45;
};

struct SynthSettings {
  ReverbSettings reverb;
  bool chorus = false;
  double gain = 0.25;  // FluidSynth master gain; loudness is normalised afterwards
};

class Synth {
 public:
  Synth(const std::filesystem::path& soundfont, const SynthSettings& settings);
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  // Renders the channel messages of `events` (others are ignored) from time 0 until the last
  // event, then on until the sound has died away (at most `max_tail` seconds).
  [[nodiscard]] AudioBuffer render(const std::vector<MidiEvent>& events, double max_tail);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lullabo::content
