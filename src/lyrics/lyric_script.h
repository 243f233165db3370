// Lyric scripts and song files by animal key. A script is text of fields cut
// at "$": start time, end time and line text for each row, ending with "$".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lullabo {

// "Songs/GORILLA_Songs.mp3" and so on; empty for an unknown key.
std::string song_file(std::string_view key);
// "Songs/gorilla.lyrics": the script that comes with the song.
std::string lyric_script_file(std::string_view key);

std::vector<std::string> split_fields(std::string_view script);
// A song is far shorter than a day: a time beyond it is no time.
inline constexpr double kMaxLyricSeconds = 24 * 60 * 60;
// A field read as a number where a time is expected: blank reads as 0, text
// that is no number, or a number beyond kMaxLyricSeconds either way, as NaN
// (and every comparison with NaN is false).
double field_number(const std::vector<std::string>& fields, std::size_t index);

// What keeps a script from being rows of start time, end time and text, each
// field ending in "$" (as "row 2: the start \"1,5\" is not a time"), or ""
// for a script in good form. A script with a fault still plays by the rules
// (a time that is no number matches no tick); this is for saying so once.
std::string script_fault(const std::vector<std::string>& fields);

// The lyric tick of a song position: half seconds, to the nearest whole
// number with a half going up (249 ms is tick 0, 250 ms tick 1).
double lyric_tick(double position_ms);
// The half second in which a row starts: floor(2 × start time).
double start_tick(double start_seconds);

}  // namespace lullabo
