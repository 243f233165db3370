#pragma once
// Shared by the content checks: where the generated assets are and how to read them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/audio_buffer.h"
#include "content/mp3.h"
#include "lyrics/lyric_script.h"

namespace lullabo::content_test {

inline std::filesystem::path asset_path(std::string_view relative) {
  return std::filesystem::path(LULLABO_ASSET_DIR) / std::string(relative);
}

inline content::AudioBuffer decode_asset(std::string_view relative) {
  return content::decode_mp3(asset_path(relative));
}

// The audio as a listener meets it: silence before, the sound (`repeats` times back to back, as
// a loop plays), silence after. Clicks at the edges and at joins show up in this.
inline content::AudioBuffer as_played(const content::AudioBuffer& audio, int repeats = 1,
                                      double silence_seconds = 0.05) {
  content::AudioBuffer out;
  out.channels = audio.channels;
  out.sample_rate = audio.sample_rate;
  const auto silence = static_cast<std::size_t>(silence_seconds * audio.sample_rate) * audio.channels;
  out.samples.assign(silence, 0.0F);
  for (int i = 0; i < repeats; ++i) out.samples.insert(out.samples.end(), audio.samples.begin(), audio.samples.end());
  out.samples.insert(out.samples.end(), silence, 0.0F);
  return out;
}

// Scripts are cut into fields, and rows' start ticks taken, as the player does it.
using lullabo::field_number;
using lullabo::lyric_script_file;
using lullabo::split_fields;
using lullabo::start_tick;

}  // namespace lullabo::content_test
