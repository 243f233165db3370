/*
 * Writes lyric rows to the "$"-separated script and reads them back. The two directions mirror
 * each other: every field, the last included, is followed by a separator, so a script splits into
 * three fields per row plus one empty tail.
 */
#include "content/lyric_script.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace lullabo::content {

namespace {
// Must stay above zero: format_time strips trailing zeros and relies on the decimal point to stop
// it, or "20" would become "2".
constexpr int kTimeDecimals = 3;
}  // namespace

std::string format_script(const std::vector<LyricRow>& rows) {
  std::string out;
  for (const LyricRow& r : rows) {
    // A "$" inside the text would shift every later field by one.
    if (r.text.find(kFieldSeparator) != std::string::npos)
      throw std::runtime_error("lyric text contains the field separator: " + r.text);
    out += format_time(r.start);
    out += kFieldSeparator;
    out += format_time(r.end);
    out += kFieldSeparator;
    out += r.text;
    out += kFieldSeparator;
  }
  return out;
}

std::vector<LyricRow> parse_script(std::string_view script) {
  const std::vector<std::string> fields = split_fields(script);
  if (fields.size() % 3 != 1 || !fields.back().empty())
    throw std::runtime_error("lyric script: fields do not form rows ending with the separator");
  std::vector<LyricRow> rows;
  for (std::size_t i = 0; i + 3 <= fields.size(); i += 3) {
    LyricRow r;
    std::size_t used = 0;
    r.start = std::stod(fields[i], &used);
    // stod stops at the first character it can't use, so "20x" gives 20 with used at 2 of 3 and is
    // rejected here.
    if (used != fields[i].size()) throw std::runtime_error("lyric script: bad time " + fields[i]);
    r.end = std::stod(fields[i + 1], &used);
    if (used != fields[i + 1].size()) throw std::runtime_error("lyric script: bad time " + fields[i + 1]);
    r.text = fields[i + 2];
    rows.push_back(std::move(r));
  }
  return rows;
}

std::string format_time(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", kTimeDecimals, seconds);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace lullabo::content
