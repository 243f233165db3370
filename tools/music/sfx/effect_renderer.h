#pragma once
// Renders an effect recipe to mono audio.

#include <cstdint>
#include <functional>
#include <vector>

#include "content/audio_buffer.h"
#include "content/midi_file.h"
#include "sfx/recipe.h"

namespace lullabo::sfx {

// Plays General MIDI events (for parts of type "gm"); returns stereo audio.
using GmRenderer = std::function<content::AudioBuffer(const std::vector<content::MidiEvent>&)>;

[[nodiscard]] content::AudioBuffer render_effect(const Recipe& recipe, std::uint32_t seed, const GmRenderer& gm);

}  // namespace lullabo::sfx
