#pragma once
// MP3 encoding (libmp3lame) and decoding (libmpg123), with gapless tags so that a decoder
// returns exactly the encoded samples: lyric times and loop joins stay exact.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "content/audio_buffer.h"

namespace lullabo::content {

struct Mp3Quality {
  int vbr_quality = 2;  // LAME -V scale: 0 best .. 9 smallest
  int algorithm = 2;    // LAME -q scale: 0 slowest .. 9 fastest
};

[[nodiscard]] std::vector<std::uint8_t> encode_mp3(const AudioBuffer& audio, const Mp3Quality& quality);

// Encodes and writes the file (see write_if_changed).
void write_mp3(const std::filesystem::path& path, const AudioBuffer& audio, const Mp3Quality& quality);

// Decodes a whole file to float samples; throws std::runtime_error if it cannot be decoded.
[[nodiscard]] AudioBuffer decode_mp3(const std::filesystem::path& path);

}  // namespace lullabo::content
