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
      "scene 1 edge over its frames: 33% visible [in the scene x 1040..1120, y 100..180]  FAIL (frame 1)",
      "scene 1 low over its frames: 100% visible, centre under the lyric line [in the scene x 300..380, y 700..780]  "
      "FAIL",
      "scene 1 walker where it stops at (500, 100): 100% visible",
      "scene 1 runner at its best on its way: 100% visible",
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(c.scene(), 0);  // left as it was found
}

// The controls over the scene: a child at rest may have a fifth of its box
// under one, not more; a child that rows move may not stop with its centre
// under one; the panel pulled down as the song starts covers the first scene
// only, and an arrow need show clear of the controls only at some time while
// it bounces.
TEST(FramingCheck, KeepsTappableChildrenAndHintArrowsClearOfTheControls) {
  test::SceneHarness h;  // 1024 x 768, the container scaled by 0.96
  AnimalDef def{.key = "gorilla"};
  def.scenes[0] = {
      .container = "sc1",
      .layout = aspect(height(1), height(1)),
      .advance_tick = 6,
      .arrows = {"arrow1", "arrow2"},
      .taps = {{.child = "corner"}, {.child = "edge"}, {.child = "sky"}, {.child = "stopper"}},
      .check = {when(above(x_of("stopper"), 100), {move("stopper", -50, 0)}), Step::advance()},
  };
  def.scenes[1] = {
      .container = "sc2", .layout = aspect(height(1), height(1)), .advance_tick = 8, .taps = {{.child = "sky"}}};
  def.scenes[2] = {.container = "sc3", .layout = aspect(height(1), height(1))};
  const std::string containers[3] = {"sc1", "sc2", "sc3"};
  const std::vector<FixtureChild> children[3] = {{{"corner", 5, false, 100, 100},
                                                  {"edge", 5, false, 195, 100},
                                                  {"sky", 5, false, 500, 20},
                                                  {"stopper", 5, false, 600, 100},
                                                  {"arrow1", 5, false, 500, 20},
                                                  {"arrow2", 5, false, 100, 100}},
                                                 {{"sky", 5, false, 500, 20}},
                                                 {}};
  auto root = test::root_of(containers, children);
  h.stage.root().add_child_bottom(root);
  SceneController c(h.platform, def);
  // A home button in the top-left corner, 200 square; a panel over the top 100 pixels while the song starts.
  Controls controls{.always = {{.name = "home button", .box = Rect::from(0, 0, 200, 200)}},
                    .song_start = {{.name = "picker panel", .box = Rect::from(0, 0, 1024, 100)}},
                    .song_start_ticks = 48};
  std::vector<std::string> got;
  for (const FramingVerdict& v : check_framing(
           c, root, [&] { h.run_tick(); }, controls))
    got.push_back(v.text());
  const std::vector<std::string> want = {
      "scene 1 corner over its frames: 100% visible, 100% under the home button [in the scene x 100..180, y 100..180]  "
      "FAIL",
      "scene 1 edge over its frames: 100% visible, 17% under the home button",
      "scene 1 sky over its frames: 100% visible, 100% under the picker panel [in the scene x 500..580, y 20..100]  "
      "FAIL",
      "scene 1 arrow1 while it shows: 100% visible",
      "scene 1 arrow2 while it shows: 100% visible, 100% under the home button [in the scene x 100..180, y 100..180]  "
      "FAIL",
      "scene 1 stopper where it stops at (100, 100): 100% visible, centre under the home button  FAIL",
      "scene 2 sky over its frames: 100% visible",
  };
  EXPECT_EQ(got, want);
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
