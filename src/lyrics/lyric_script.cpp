/*
 * Turns a lyric script into numbers that a song position can be compared with. split_fields cuts
 * the text, field_number reads a time in seconds, and start_tick and lyric_tick bring row starts
 * and positions to the same half-second count. NaN marks an unusable time and passes through
 * start_tick to match nothing.
 */
#include "lyrics/lyric_script.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/number.h"

namespace lullabo {
namespace {

// Looked up rather than built from the key, as the wolf entry departs from the pattern of the
// others.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kSongFiles{{
    {"sheep", "Songs/SHEEP_Songs.mp3"},
    {"elephant", "Songs/ELEPHANT_Songs.mp3"},
    {"gorilla", "Songs/GORILLA_Songs.mp3"},
    {"moose", "Songs/MOOSE_Songs.mp3"},
    {"kangaroo", "Songs/KANGAROO_Songs.mp3"},
    {"ox", "Songs/OX_Songs.mp3"},
    {"wolf", "Songs/WOLF_Sonds.mp3"},
    {"zebra", "Songs/ZEBRA_Songs.mp3"},
    {"pig", "Songs/PIG_Songs.mp3"},
    {"squirrel", "Songs/SQUIRREL_Songs.mp3"},
}};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::string song_file(std::string_view key) {
  for (const auto& [k, file] : kSongFiles)
    if (k == key) return std::string(file);
  return {};
}

std::string lyric_script_file(std::string_view key) { return "Songs/" + std::string(key) + ".lyrics"; }

std::vector<std::string> split_fields(std::string_view script) {
  std::vector<std::string> out;
  for (;;) {
    const size_t cut = script.find('$');
    // The piece after the last "$" is kept even when empty: "0$2$la$" gives four fields, and an
    // empty script gives one.
    out.emplace_back(script.substr(0, cut));
    if (cut == std::string_view::npos) return out;
    script.remove_prefix(cut + 1);
  }
}

double field_number(const std::vector<std::string>& fields, std::size_t index) {
  if (index >= fields.size()) return kNaN;
  std::string_view s = fields[index];
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  if (s.empty()) return 0;
  const std::optional<double> v = parse_number(s);
  // The comparison is also false for NaN, so nothing but a number within the limit gets through.
  return v && std::abs(*v) <= kMaxLyricSeconds ? *v : kNaN;
}

namespace {

// A field as a debug line can show it: printable, and not too long to read.
std::string quoted(std::string_view field) {
  constexpr std::size_t kShown = 24;
  std::string out = "\"";
  for (const char c : field.substr(0, kShown)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return out + (field.size() > kShown ? "...\"" : "\"");
}

}  // namespace

std::string script_fault(const std::vector<std::string>& fields) {
  const std::size_t n = fields.size();
  // Two good rows make seven fields: six with content, then the empty one after the last "$".
  if (n < 4 || (n - 1) % 3 != 0 || !fields.back().empty())
    return std::to_string(n - 1) + " fields ending in \"$\", not rows of start$end$text$";
  for (std::size_t row = 0; row * 3 + 1 < n - 1; ++row)
    for (const std::size_t i : {row * 3, row * 3 + 1})
      if (std::isnan(field_number(fields, i)))
        return "row " + std::to_string(row + 1) + ": the " + (i % 3 ? "end " : "start ") + quoted(fields[i]) +
               " is not a time";
  return "";
}

double lyric_tick(double position_ms) { return std::floor(position_ms / 500.0 + 0.5); }

// Against lyric_tick's rounding, this brings a row up between a quarter and three quarters of a
// second ahead of its written time: 12.9 s gives tick 25, which begins at 12250 ms.
double start_tick(double start_seconds) { return std::floor(2 * start_seconds); }

}  // namespace lullabo
