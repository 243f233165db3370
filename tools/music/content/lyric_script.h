#pragma once
// The karaoke lyric script: rows of start time, end time and text, joined by "$" and ending
// with "$". Three verses of four sung lines, each verse followed by a verse-break row whose
// text is a single space and whose times are whole or half seconds.

#include <string>
#include <string_view>
#include <vector>

// Cutting a script into fields and a row's start tick: the player's own rules.
#include "lyrics/lyric_script.h"

namespace lullabo::content {

inline constexpr int kVerses = 3;
inline constexpr int kLinesPerVerse = 4;
inline constexpr int kScriptRows = kVerses * (kLinesPerVerse + 1);
inline constexpr char kFieldSeparator = '$';
inline constexpr std::string_view kBreakText = " ";

struct LyricRow {
  double start = 0.0;
  double end = 0.0;
  std::string text;
};

// "$"-joined fields, one "$" after every field (so the last field is followed by "$" too).
[[nodiscard]] std::string format_script(const std::vector<LyricRow>& rows);

// Rows of a well-formed script; throws std::runtime_error if the fields do not make rows.
[[nodiscard]] std::vector<LyricRow> parse_script(std::string_view script);

// A time as it stands in a script: up to three decimals, no trailing zeros ("20", "41.5").
[[nodiscard]] std::string format_time(double seconds);

}  // namespace lullabo::content
