/*
 * Checks parse_number against a table of texts that must give a number or nothing, then again
 * while a global locale with a decimal comma is installed.
 */
#include "platform/number.h"

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string>

namespace lullabo {
namespace {

TEST(ParseNumber, ReadsDecimalsAndRejectsAnythingElse) {
  const struct {
    std::string text;
    std::optional<double> value;
  } kCases[] = {
      {"12", 12},
      {"-0.5", -0.5},
      {".25", 0.25},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {"0", 0},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1,5", std::nullopt},
      {"1e", std::nullopt},
      {"1.2.3", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"1e999", std::nullopt},
      {"--1", std::nullopt},
      {"e5", std::nullopt},
  };
  // Exact comparison works because the accepted values, such as 0.25 and -0.5, have exact binary
  // forms.
  for (const auto& c : kCases) EXPECT_EQ(parse_number(c.text), c.value) << '"' << c.text << '"';
}

// A global locale whose decimal point is a comma (as in much of Europe) changes nothing.
TEST(ParseNumber, IgnoresTheGlobalLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The new locale owns the facet, so nothing deletes it here. The call returns the locale that
  // was in force.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  const std::optional<double> point = parse_number("1.5");
  const std::optional<double> comma = parse_number("1,5");
  // Put back before the checks, so that neither their messages nor later tests run under the
  // comma.
  std::locale::global(before);
  EXPECT_EQ(point, 1.5);
  EXPECT_EQ(comma, std::nullopt);
}

}  // namespace
}  // namespace lullabo
