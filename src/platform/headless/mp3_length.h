// The playing time of an MP3 file, read with libmpg123 (which scans the
// frames, so the length is exact even for files without a length header).
// Headless runs need it: their sounds last as long as the real ones.
#pragma once

#include <optional>
#include <string>

namespace lullabo {

// nullopt with `error` set when the file is missing or holds no MPEG audio.
std::optional<double> mp3_length_ms(const std::string& path, std::string* error);

}  // namespace lullabo
