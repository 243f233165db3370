#pragma once
// Renders an effect recipe to mono audio.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "content/audio_buffer.h"
#include "content/midi_file.h"
#include "content/synth.h"
#include "sfx/recipe.h"

namespace lullabo::sfx {

// Plays General MIDI events (for parts of type "gm"); returns stereo audio.
using GmRenderer = std::function<content::AudioBuffer(const std::vector<content::MidiEvent>&)>;

// Plays each render on a synthesizer of its own, made from `soundfont` for that render and
// for nothing else. One synthesizer shared by many renders carries its block phase and its
// reverb from one to the next, so an effect would depend on what was rendered before it.
// Safe to call from several threads at once: the renders take turns.
[[nodiscard]] GmRenderer own_synth_renderer(std::filesystem::path soundfont, content::SynthSettings settings,
                                            double max_tail);

[[nodiscard]] content::AudioBuffer render_effect(const Recipe& recipe, std::uint32_t seed, const GmRenderer& gm);

}  // namespace lullabo::sfx
