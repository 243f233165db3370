// The framing check on a tiny stand-in scene at 4:3: children that stand
// still, one under the lyric line, one walking in to a stop and one walking
// across without end; and a child of a group that walks across.
#include <gtest/gtest.h>

#include "scene_fixture.h"
#include "scenes/framing.h"
#include "stand_in.h"

namespace lullabo {
namespace {

using test::FixtureChild;

TEST(FramingCheck, SaysHowMuchOfEachTappableChildIsOnTheScreenAndWhetherTheLyricLineCoversIt) {
  test::SceneHarness h;  // 1024 x 768: the 1200 x 800 container is scaled by 0.96 and its right edge is cut
  AnimalDef def{.key = "gorilla"};
  def.scenes[0] = {
      .container = "sc1",
      .layout = aspect(height(1), height(1)),
      .advance_tick = 6,
      .taps = {{.child = "left"}, {.child = "edge"}, {.child = "low"}, {.child = "walker"}, {.child = "runner"}},
      .check = {when(above(x_of("walker"), 500), {move("walker", -50, 0)}), move("runner", 10, 0),
                when(at_least(x_of("runner"), 1100), {place_x("runner", -200)}), Step::advance()},
  };
  def.scenes[1] = {.container = "sc2", .layout = aspect(height(1), height(1)), .advance_tick = 8};
  def.scenes[2] = {.container = "sc3", .layout = aspect(height(1), height(1))};
  const std::string containers[3] = {"sc1", "sc2", "sc3"};
  const std::vector<FixtureChild> children[3] = {{{"left", 5, false, 100, 100},
                                                  {"edge", 5, false, 1040, 100},
                                                  {"low", 5, false, 300, 700},
                                                  {"walker", 5, false, 2000, 100},
                                                  {"runner", 5, false, -200, 300}},
                                                 {},
                                                 {}};
  auto root = test::root_of(containers, children);
  h.stage.root().add_child_bottom(root);
  SceneController c(h.platform, def);
  const auto verdicts = check_framing(c, root, [&] { h.run_tick(); });

  std::vector<std::string> got;
  for (const FramingVerdict& v : verdicts) got.push_back(v.text());
  const std::vector<std::string> want = {
      "scene 1 left over its frames: 100% visible",
      "scene 1 edge over its frames: 33% visible  FAIL (frame 1)",
      "scene 1 low over its frames: 100% visible, centre under the lyric line  FAIL",
      "scene 1 walker where it stops at (500, 100): 100% visible",
      "scene 1 runner at its best on its way: 100% visible",
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(c.scene(), 0);  // left as it was found
}

// The child stands still in its group, but the group carries it across: it
// is followed where the screen shows it, not where its parent holds it.
TEST(FramingCheck, FollowsAChildOfAMovingGroupOnTheScreen) {
  test::SceneHarness h;
  AnimalDef def{.key = "gorilla"};
  def.scenes[0] = {
      .container = "sc1",
      .layout = aspect(height(1), height(1)),
      .advance_tick = 6,
      .taps = {{.child = "group.kid"}},
      .check = {move("group", 10, 0), when(at_least(x_of("group"), 1100), {place_x("group", -200)}), Step::advance()},
  };
  def.scenes[1] = {.container = "sc2", .layout = aspect(height(1), height(1)), .advance_tick = 8};
  def.scenes[2] = {.container = "sc3", .layout = aspect(height(1), height(1))};
  const std::vector<test::StandIn> given[3] = {{{"group", 1, -200, 300}, {"group.kid", 5, 0, 0, false}}, {}, {}};
  auto root = test::stand_in_root(def, given);
  h.stage.root().add_child_bottom(root);
  SceneController c(h.platform, def);
  std::vector<std::string> got;
  for (const FramingVerdict& v : check_framing(c, root, [&] { h.run_tick(); })) got.push_back(v.text());
  EXPECT_EQ(got, std::vector<std::string>{"scene 1 group.kid at its best on its way: 100% visible"});
}

}  // namespace
}  // namespace lullabo
