// A parent's choices, kept in the user's config folder, one small file each
// holding one word: how the songs are heard (with their words sung, or
// hummed), the bedtime timer, and whether the app records its use. Read when
// the app starts; a missing or unreadable file, or a word the app does not
// know, means the default; anything but a regular file where the file should
// be (a folder, a device) is not read and says so.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lullabo {

enum class SongVoice { kSung, kHummed };

// Sung until a parent chooses otherwise: the words are measured to be
// followed (docs/music.md); hummed is the quieter choice.
inline constexpr SongVoice kDefaultSongVoice = SongVoice::kSung;
inline constexpr const char* kSongVoiceFile = "songs";

// The bedtime timer: off, after the song that plays (or the next one to
// play), or after so many minutes.
enum class BedtimeChoice { kOff, kAfterThisSong, k10Minutes, k20Minutes, k30Minutes };
inline constexpr BedtimeChoice kDefaultBedtime = BedtimeChoice::kOff;
inline constexpr const char* kBedtimeFile = "bedtime";
// Minutes until bedtime, 0 for off and for after this song.
int bedtime_minutes(BedtimeChoice choice);

inline constexpr bool kDefaultRecording = true;
inline constexpr const char* kRecordingFile = "reporting";

// The word kept in `config_dir`/`file` when it is one of `words`; nullopt
// otherwise. Only a regular file of at most kChoiceFileCap bytes is read,
// never through a link, and opening it never waits (a FIFO or a device is
// refused): `fault` then gets one line saying why.
std::optional<std::string> read_choice_word(const std::filesystem::path& config_dir, const char* file,
                                            const std::vector<std::string_view>& words, std::string* fault = nullptr);
inline constexpr std::size_t kChoiceFileCap = 64;  // bytes: a word and a line end
// Keeps `word` in `config_dir`/`file` (the folder made private if missing,
// with the folders between it and `floor`; see make_private_dirs), whole or
// not at all: written to a new file that then takes the old one's name, so a
// link in the file's place is replaced, never followed. "" on success, else
// what went wrong.
std::string write_choice_word(const std::filesystem::path& config_dir, const char* file, std::string_view word,
                              const std::filesystem::path& floor = {});

// The choice kept in `config_dir`, or the default.
SongVoice read_song_voice(const std::filesystem::path& config_dir, std::string* fault = nullptr);
// Keeps the choice in `config_dir` (made private if missing). "" on success,
// else what went wrong.
std::string write_song_voice(const std::filesystem::path& config_dir, SongVoice voice,
                             const std::filesystem::path& floor = {});

BedtimeChoice read_bedtime(const std::filesystem::path& config_dir, std::string* fault = nullptr);
std::string write_bedtime(const std::filesystem::path& config_dir, BedtimeChoice choice,
                          const std::filesystem::path& floor = {});

bool read_recording(const std::filesystem::path& config_dir, std::string* fault = nullptr);
std::string write_recording(const std::filesystem::path& config_dir, bool on, const std::filesystem::path& floor = {});

// The folder in front of the song names the player loads with the choice: the
// hummed songs keep their paths, the sung ones have the same names under "sung/".
std::string songs_folder(SongVoice voice);

}  // namespace lullabo
