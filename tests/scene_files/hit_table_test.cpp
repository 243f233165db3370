/*
 * Checks that hit data taken from parsed SVG art survives being serialised into a table and parsed
 * back, and that damaged bytes give no table at all. Entries are keyed by a hash of the SVG text,
 * so a lookup needs exactly the text that was added.
 */
#include "platform/content/hit_table.h"

#include <gtest/gtest.h>

#include <string>

namespace lullabo {
namespace {

// A disc in the right half of its view box, with nothing on the left.
const std::string kHalfDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"><circle cx="75" cy="25" r="20" fill="#000"/></svg>)";
// The rectangle covers its whole view box, whose origin is negative, so this art should report
// that it fills its box; the disc should not.
const std::string kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="10" height="10"/></svg>)";

TEST(HitTable, ARoundTripKeepsWhatTapsAndInkBoxesRead) {
  HitTable table;
  for (const std::string* svg : {&kHalfDisc, &kSquare}) {
    const auto art = SvgArt::parse(*svg, {}, nullptr);
    ASSERT_TRUE(art);
    table.add(svg_text_hash(*svg), art->hit_data());
  }
  const auto read = HitTable::parse(table.serialise());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2u);
  const std::optional<SvgHitData> disc = read->find(svg_text_hash(kHalfDisc));
  ASSERT_TRUE(disc);
  const SvgHitData want = SvgArt::parse(kHalfDisc, {}, nullptr)->hit_data();
  EXPECT_EQ(disc->width, want.width);
  EXPECT_EQ(disc->height, want.height);
  EXPECT_EQ(disc->ink, want.ink);
  EXPECT_FALSE(disc->fills);
  // Only whether a point has ink is compared, not its exact alpha, so a table may store less than
  // the full value.
  for (std::size_t i = 0; i < want.alpha.size(); ++i) ASSERT_EQ(disc->alpha[i] > 0, want.alpha[i] > 0) << i;
  EXPECT_TRUE(read->find(svg_text_hash(kSquare))->fills);
  EXPECT_FALSE(read->find(svg_text_hash(kSquare + " ")));  // another text, another key
}

// One missing byte is enough for refusal, as are foreign text and empty input. The last check
// parses the untouched bytes, showing that the cut caused the refusal and not the table itself.
TEST(HitTable, ADamagedFileIsRefusedWhole) {
  HitTable table;
  table.add(1, SvgArt::parse(kHalfDisc, {}, nullptr)->hit_data());
  const std::string bytes = table.serialise();
  EXPECT_FALSE(HitTable::parse(bytes.substr(0, bytes.size() - 1)));
  EXPECT_FALSE(HitTable::parse("not a table"));
  EXPECT_FALSE(HitTable::parse(""));
  EXPECT_TRUE(HitTable::parse(bytes));
}

}  // namespace
}  // namespace lullabo
