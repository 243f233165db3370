// Every animal's real scene file composed for the app's screens: at 4:3,
// 16:10, 16:9 and 19.5:9, nine tenths of each tappable child lie on the
// screen and the lyric line leaves its centre free, at rest over all its
// frames, or where rules stop it, or somewhere on its way; no control (the
// home and pause buttons, the picker's tab, its panel as a song starts, the
// lyric line) covers more than a fifth of a child at rest or the centre of one
// where rules stop it; and every hint arrow shows clear of them while it
// bounces. The same check is build/lullabo-framing FILE KEY, for the art tools
// while drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "app/home_screen.h"
#include "framing_host.h"
#include "scenes/animals.h"

namespace lullabo {
namespace {

class Framing : public ::testing::TestWithParam<std::tuple<const char*, FramingAspect>> {};

TEST_P(Framing, EveryTappableChildIsOnTheScreenAndClearOfTheControls) {
  const auto& [key, aspect] = GetParam();
  const std::filesystem::path file = std::filesystem::path(LULLABO_ASSET_DIR) / (std::string(key) + ".scene.json");
  if (!std::filesystem::exists(file)) GTEST_SKIP() << key << ": no scene file in the build's assets yet";
  const FramingRun run = run_framing(key, file.string(), aspect.screen, LULLABO_ASSET_DIR);
  if (run.error == std::string(key) + " has no scene controller") GTEST_SKIP() << run.error;
  ASSERT_EQ(run.error, "");
  EXPECT_FALSE(run.verdicts.empty());
  for (const FramingVerdict& v : run.verdicts)
    if (!v.ok()) ADD_FAILURE() << key << " at " << aspect.name << ": " << v.text();
}

INSTANTIATE_TEST_SUITE_P(Animals, Framing,
                         ::testing::Combine(::testing::ValuesIn(kSongList), ::testing::ValuesIn(kFramingAspects)),
                         [](const auto& info) {
                           std::string aspect = std::get<1>(info.param).name;
                           std::ranges::replace(aspect, ':', 'x');
                           std::ranges::replace(aspect, '.', '_');
                           return std::string(std::get<0>(info.param)) + "_" + aspect;
                         });

}  // namespace
}  // namespace lullabo
