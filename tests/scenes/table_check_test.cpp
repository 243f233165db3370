// The table check: every animal's rows name only flags, handlers, watchers,
// cues, sounds and clips its tables hold, and a broken row is named by
// animal, scene and row. The requirements include what the rules rely on.
#include <gtest/gtest.h>

#include "../app/app_harness.h"
#include "app/home_screen.h"
#include "scenes/animals.h"
#include "scenes/scene_check.h"

namespace lullabo {
namespace {

class TableCheck : public ::testing::TestWithParam<const char*> {};

TEST_P(TableCheck, EveryRowNamesOnlyWhatTheTablesHold) {
  test::AppHarness h;
  const auto controller = make_scene_controller(GetParam(), h.platform);
  if (!controller) GTEST_SKIP() << GetParam() << " has no controller yet";
  // ADD_FAILURE does not end the test, so one run lists every fault of an animal, not just the
  // first.
  for (const std::string& fault : table_faults(controller->def())) ADD_FAILURE() << fault;
}

// One test per key in kSongList, so a key added there is checked with no change here.
INSTANTIATE_TEST_SUITE_P(Animals, TableCheck, ::testing::ValuesIn(kSongList));

// Holds one slip for each expected message. The two sounds are numbered from 1, so both 3 and 0
// are out of range; Step::cue counts from 0, so Step::cue(2) asks for the third of two cues and is
// reported as cue 3.
AnimalDef broken() {
  AnimalDef a{.key = "test", .state = {"_tap"}};
  a.scenes[0] = {
      .container = "sc1",
      .sounds = {"one", "two"},
      .rewind = {"man"},
      .markers = {"marker"},
      .enter = {set("_tapp"), Step::cues()},
      .taps = {{.child = "man", .then = {detach("woman"), sound("man", 3)}}, {.child = "dog", .at_entry = false}},
      .cues = {{{"man"}, {4}, 2}, {{"cat"}, {2}, 0}},
      .rests = {"man"},
      .check = {Step::cue(2), when(shows("man", 40), {arm("pair"), place_x("man", x_of("marker2"))}),
                Step::rest("man")},
  };
  return a;
}

TEST(TableCheckFaults, EachFaultIsNamedByAnimalSceneAndRow) {
  const std::vector<std::string> want = {
      "test scene 1 rests: the check gives its own order, so its rests go in it as Step::rest",
      "test scene 1 entry step 1: unknown flag or value _tapp",
      "test scene 1 entry step 2: a frame-check step cannot run here",
      "test scene 1 tap man: no tap handler on woman",
      "test scene 1 tap man: sound 3 is not in the list",
      "test scene 1 cue 2: sound 0 is not in the list",
      "test scene 1 check step 1: cue 3 is not in the table",
      "test scene 1 check step 2: unknown watcher pair",
      "test scene 1 check step 2: clip marker2 is in no table of the scene",
      "test scene 1 tap dog: nothing attaches it",
  };
  // Compared whole, so order counts too: the unattached dog comes last, after the check steps,
  // though its row stands among the taps.
  EXPECT_EQ(table_faults(broken()), want);
}

TEST(TableCheckRequirements, RulesAddTheirChildrenMarkersAndFrames) {
  const SceneDef s{.rewind = {"sheep4"},
                   .markers = {"marker"},
                   .enter = {place_x("sheep4", x_of("marker") + width_of("sheep4"))},
                   .check = {when(shows("sheep4", 102), {go_play("ball", 70)}), when(frame_from("sheep5", 85), {}),
                             when(shows("ball", {85, kLastFrame}), {go_stop("flower", 12)})}};
  std::vector<std::pair<std::string, int>> got;
  for (const Requirement& r : requirements(s)) got.emplace_back(r.clip, r.min_frames);
  // Clips stand in the order they are first named, each with the highest frame asked of it:
  // go_play needs 70 of ball and shows needs 85, so 85 stays, and kLastFrame raises nothing.
  // sheep5 counts although its rule has no steps.
  const std::vector<std::pair<std::string, int>> want = {
      {"sheep4", 102}, {"marker", 1}, {"ball", 85}, {"sheep5", 85}, {"flower", 12}};
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace lullabo
