// Decimal numbers as the app's text files and scripts write them ("12",
// "-0.5", "1e3"), read the same whatever the process's locale. Header-only, so
// that libraries of nothing but the standard library can use it too.
#pragma once

#include <cctype>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace lullabo {

// The whole of `text` as a number: digits with an optional leading '-', a
// '.' fraction and an exponent; nullopt for anything else (a leading '+' or
// space, a trailing character, a comma for the point, "inf", "nan", hex).
inline std::optional<double> parse_number(std::string_view text) {
  const std::size_t digits_at = !text.empty() && text.front() == '-' ? 1 : 0;
  if (text.size() <= digits_at) return std::nullopt;
  const unsigned char first = static_cast<unsigned char>(text[digits_at]);
  if (!std::isdigit(first) && first != '.') return std::nullopt;
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E')
      return std::nullopt;
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return v;
}

}  // namespace lullabo
