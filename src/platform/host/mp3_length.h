// The playing time of an MP3 file, read with libmpg123 (which scans the
// frames, so the length is exact even for files without a length header).
// Headless runs need it: their sounds last as long as the real ones.
#pragma once

#include <optional>
#include <string>

namespace lullabo {

struct Mp3Length {
  double ms = 0;                    // what the frames in the file play
  std::optional<double> header_ms;  // what the encoder's header says they should, if it has one
  // The header promises more than the file holds: the file was cut short.
  bool truncated() const;
};

// nullopt with `error` set when the file is missing or holds no MPEG audio.
std::optional<Mp3Length> read_mp3_length(const std::string& path, std::string* error);
std::optional<double> mp3_length_ms(const std::string& path, std::string* error);

}  // namespace lullabo
