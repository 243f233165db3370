// A parent's choice of how the songs are heard: with their words sung, or
// hummed. Kept in the user's config folder, read when the app starts; a
// missing or unreadable file means the default.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lullabo {

enum class SongVoice { kSung, kHummed };

// Hummed until a parent chooses otherwise: the measured intelligibility of
// the sung voice (docs/music.md) is not yet good enough to be the first thing
// every child hears.
inline constexpr SongVoice kDefaultSongVoice = SongVoice::kHummed;
inline constexpr const char* kSongVoiceFile = "songs";

inline constexpr std::size_t kSongVoiceFileCap = 64;  // bytes: a word and a line end

// The choice kept in `config_dir`, or the default. A file that is not a
// regular file of at most kSongVoiceFileCap bytes (a folder, a FIFO, a link,
// a device) is not read: `fault` then says why.
SongVoice read_song_voice(const std::filesystem::path& config_dir, std::string* fault = nullptr);

// Keeps the choice in `config_dir` (made private if missing, with the folders
// between it and `floor`). Written whole to a new file that then takes the
// old one's name, never through a link. "" on success, else what went wrong.
std::string write_song_voice(const std::filesystem::path& config_dir, SongVoice voice,
                             const std::filesystem::path& floor = {});

// The folder in front of the song names the player loads with the choice: the
// hummed songs keep their paths, the sung ones have the same names under "sung/".
std::string songs_folder(SongVoice voice);

}  // namespace lullabo
