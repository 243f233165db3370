// Debug lines and the random source.
#include <gtest/gtest.h>

#include "platform/debug.h"
#include "platform/random.h"

namespace lullabo {
namespace {

// A line goes to the innermost living capture only. When inner's scope ends, outer receives lines
// again, without "two".
TEST(Debug, LinesAreCapturedInOrderWhileACaptureLives) {
  DebugCapture outer;
  debug_line("one");
  {
    DebugCapture inner;
    debug_line("two");
    EXPECT_EQ(inner.lines(), (std::vector<std::string>{"two"}));
  }
  debug_line("three");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"one", "three"}));
}

// The mean of 10,000 uniform draws has a standard deviation of about 0.003, so the 0.02 tolerance
// leaves ample room.
TEST(RandomSource, SeedGivesTheSameUniformSequence) {
  Random a(42), b(42), c(43);
  double sum = 0;
  bool differs = false;
  for (int i = 0; i < 10'000; ++i) {
    const double x = a.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    EXPECT_EQ(x, b.next());
    differs |= x != c.next();
    sum += x;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 10'000, 0.5, 0.02);
}

}  // namespace
}  // namespace lullabo
