// Every animal's real scene file on a phone's wide screen, on the virtual
// clock: a walker that starts over at a line the scene gives is never away
// from the screen for more than two seconds at a time. (At 4:3 to 16:10 the
// lines stand as the scenes give them.)
#include <gtest/gtest.h>

#include <filesystem>

#include "framing_host.h"

namespace lullabo {
namespace {

constexpr double kMostAwayS = 2.0;

struct Walker {
  const char* key;
  int scene;
  const char* child;
};

void PrintTo(const Walker& w, std::ostream* os) { *os << w.key << " scene " << w.scene << " " << w.child; }

const Walker kWalkers[] = {
    {"ox", 1, "man1"},    {"ox", 2, "boy_girl"}, {"ox", 2, "bird1"}, {"squirrel", 2, "truck"}, {"wolf", 2, "wolf4"},
    {"wolf", 3, "wolf6"}, {"wolf", 1, "wolf5"},  {"pig", 1, "pig5"}, {"zebra", 1, "zebra3"},
};
const FramingAspect kPhones[] = {{"16:9", {1920, 1080}}, {"19.5:9", {2340, 1080}}};

class WalkersOnPhones : public ::testing::TestWithParam<FramingAspect> {};

TEST_P(WalkersOnPhones, NoWalkerIsAwayFromTheScreenForLong) {
  const FramingAspect& aspect = GetParam();
  std::map<std::string, WalkerRun> runs;
  for (const Walker& w : kWalkers) {
    const std::filesystem::path file = std::filesystem::path(LULLABO_ASSET_DIR) / (std::string(w.key) + ".scene.json");
    if (!std::filesystem::exists(file)) GTEST_SKIP() << w.key << ": no scene file in the build's assets yet";
    auto [it, fresh] = runs.try_emplace(w.key);
    if (fresh) it->second = run_walkers(w.key, file.string(), aspect.screen, LULLABO_ASSET_DIR);
    const WalkerRun& run = it->second;
    ASSERT_EQ(run.error, "");
    const auto gap =
        std::ranges::find_if(run.gaps, [&](const WalkerGap& g) { return g.scene == w.scene && g.child == w.child; });
    ASSERT_NE(gap, run.gaps.end()) << ::testing::PrintToString(w) << " is not a walker of its scene";
    EXPECT_LE(gap->longest_s, kMostAwayS) << aspect.name << " " << w.key << " " << gap->text();
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, WalkersOnPhones, ::testing::ValuesIn(kPhones), [](const auto& info) {
  return std::string(info.param.name) == "16:9" ? std::string("16x9") : std::string("19_5x9");
});

}  // namespace
}  // namespace lullabo
