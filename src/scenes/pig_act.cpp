/*
 * Describes three scenes as table rows and passes them to the controller, which runs them. Many
 * clips here hold two animations in one timeline: a rule on the last frame of the first part sends
 * the clip back, and a tap or another clip's frame jumps just past that rule to reach the second
 * part. The frame numbers in taps, cues and check steps therefore depend on each other and have to
 * be changed together. Scene 1 also keeps one flag, _tap1, which its tap sets and its check reads
 * and clears.
 */
#include "scenes/pig_act.h"

namespace lullabo {
namespace {

constexpr double kTruckStep = -5;        // scene 1: pig5's x per tick
constexpr double kBirdStep = -3;         // scene 1: the bird's x per tick
// Four times the untapped step and in the same direction, so one test at the left edge serves both
// speeds.
constexpr double kFastBirdStep = -12;    // scene 1: the tapped bird's x per tick
// The test is made before the move, so the last step goes past it: from y -100 in steps of 2 the
// helicopter reaches 150, moves once more and stays at 152.
constexpr double kHelicopterStop = 150;  // scene 3: the helicopter sinks while its y is at most this
constexpr double kHelicopterStep = 2;

// Movers start one width beyond the marker and return once x is at most minus their width: a bird
// 60 wide turns back at -60. The flag is cleared there and on entry, so a new crossing starts at
// the slow step.
SceneDef scene1() {
  using S = Step;
  // pig2's timeline has two parts: its tap plays frames 1 to 28, and pig1's frame 21 jumps it to
  // 29, past the stop on 28, to run to the end. The windmill idles from 1 to 50, and its tap jumps
  // to 50. That relies on the clip having moved to 51 before the next check, since a check that
  // finds it on 50 sends it back to 1. The tap on cover1 stays detached until the windmill loops
  // back.
  return {
      .container = "pig_scene_1",
      .layout = aspect(height(1.01), width(1.02).y_centre()),
      .advance_tick = 57,
      .arrows = arrows(1, 7),
      .sounds = {"anim_pig_sc1_bird", "anim_pig_sc1_falling_pig", "anim_pig_sc1_house", "anim_pig_sc1_pig_driver_truck",
                 "anim_pig_sc1_pig_with_car_toy", "anim_pig_sc1_pig_yoyo", "anim_pig_sc1_pig_yoyo_hurt",
                 "anim_pig_sc1_sleeping_pig", "anim_pig_sc1_windmill", "anim_pig_sc1_zcloud"},
      .rewind = {"pig1", "pig2", "pig3", "pig4", "pig5", "clouds", "yellow_house"},
      .running = {"bird", "windmill"},
      .markers = {"marker"},
      .enter = {clear("_tap1"), place_x("pig5", x_of("marker") + width_of("pig5")),
                place_x("bird", x_of("marker") + width_of("bird"))},
      // The bird's sound is given with the whole scene, so the bird stays tappable while it plays.
      .taps = {{.child = "pig1"},
               {.child = "pig2"},
               {.child = "pig3"},
               {.child = "pig4"},
               {.child = "pig5"},
               {.child = "yellow_house"},
               {.child = "clouds"},
               {.child = "bird", .then = {set("_tap1"), sound(kWholeScene, 1)}},
               {.child = "cover1", .then = {detach("cover1"), go_play("windmill", 50)}}},
      .cues = {{{"pig3"}, {18}, 2},
               {{"yellow_house"}, {2, 14}, 3},
               {{"pig5"}, {2}, 4},
               {{"pig2"}, {5}, 5},
               {{"pig1"}, {22}, 6},
               {{"pig1"}, {24}, 7},
               {{"pig4"}, {11}, 8},
               {{"windmill"}, {51}, 9},
               {{"clouds"}, {2}, 10}},
      // The movers come first, before the arrows.
      .check = {move("pig5", kTruckStep, 0),
                S::first_of(
                    {when(is("_tap1"), {move("bird", kFastBirdStep, 0)}), otherwise({move("bird", kBirdStep, 0)})}),
                when(at_most(x_of("bird"), -width_of("bird")),
                     {clear("_tap1"), place_x("bird", x_of("marker") + width_of("bird"))}),
                when(at_most(x_of("pig5"), -width_of("pig5")), {place_x("pig5", x_of("marker") + width_of("pig5"))}),
                S::arrows(), S::cues(), S::rest("pig1"), when(shows("pig1", 21), {go_play("pig2", 29)}),
                when(shows("pig2", {28, kLastFrame}), {enable("pig2"), go_stop("pig2", 1)}), S::rest("pig3"),
                S::rest("pig4"), S::rest("pig5"), S::rest("yellow_house"),
                when(shows("windmill", {50, 100}), {go_play("windmill", 1), attach("cover1")}), S::rest("clouds"),
                S::advance()},
  };
}

// In the first pair a tap on pig1 plays both from 1 and the rules on 81 end that part, while a tap
// on pig2 starts both at 82. In the second pair pig4 starts the part that ends on 49 and pig3 the
// one from 56. The cues follow the split: pig2's frame 27 is heard only in the first part, pig1's
// 104 only in the second.
SceneDef scene2() {
  using S = Step;
  // The banner repeats frames 1 to 20; its tap jumps to 21, past that rule, and the last frame
  // returns it to the idle loop and attaches the tap again.
  return {
      .container = "pig_scene_2",
      .layout = aspect(height(1.02), width(1.02)),
      .advance_tick = 112,
      .arrows = arrows(1, 7),
      .sounds = {"anim_pig_sc2_parrot", "anim_pig_sc2_pig_banner", "anim_pig_sc2_pig_holding_stair",
                 "anim_pig_sc2_pig_in_mud", "anim_pig_sc2_pig_on_chair", "anim_pig_sc2_pig_painting"},
      .rewind = {"pig1", "pig2", "pig3", "pig4", "bird1", "bird2"},
      .running = {"board"},
      .taps = {{.child = "pig1", .plays = {"pig1", "pig2"}, .then = {detach("pig2")}},
               {.child = "pig2", .then = {go_play("pig2", 82), go_play("pig1", 82), detach("pig2")}},
               {.child = "pig3", .then = {go_play("pig3", 56), go_play("pig4", 56), detach("pig3")}},
               {.child = "pig4", .plays = {"pig4", "pig3"}, .then = {detach("pig3")}},
               {.child = "bird1"},
               {.child = "bird2"},
               {.child = "board", .then = {detach("board"), go_play("board", 21)}}},
      // Whichever parrot squawks, the sound is given with bird1.
      .cues = {{{"bird1", "bird2"}, {6, 17}, 1, "bird1"},
               {{"board"}, {22}, 2},
               {{"pig4"}, {61}, 3},
               {{"pig1"}, {104}, 4},
               {{"pig2"}, {27}, 5},
               {{"pig3"}, {7}, 6}},
      .check = {S::arrows(), S::cues(), when(shows("pig1", 81), {go_stop("pig1", 1), attach("pig1"), attach("pig2")}),
                when(shows("pig2", 81), {go_stop("pig2", 1)}), when(shows("pig3", 49), {go_stop("pig3", 1)}),
                when(shows("pig4", 49), {go_stop("pig4", 1), attach("pig3")}), S::rest("pig1"),
                when(shows_last("pig2"), {enable("pig2"), go_stop("pig2", 1), attach("pig2")}),
                when(shows_last("pig3"), {enable("pig3"), go_stop("pig3", 1), attach("pig3")}), S::rest("pig4"),
                S::rest("bird1"), S::rest("bird2"), when(shows("board", 20), {go_play("board", 1)}),
                when(shows_last("board"), {attach("board"), enable("board"), go_play("board", 1)}), S::advance()},
  };
}

// The helicopter starts one height above the top edge and gets no tap on entry. The rule for frame
// 46 attaches it, and a tap jumps to 47, past that rule, so the clip runs to its end before idling
// again.
SceneDef scene3() {
  using S = Step;
  // The car's outer clip keeps running through a tap: only car.car_1 is played and sent back to
  // rest. For pig2_2 the tap stops the outer clip, so the rule on the inner clip's last frame has
  // to play it again.
  return {
      .container = "pig_scene_3",
      .layout = aspect(height(1.02).x_half_times(1.05), width(1.02)),
      .arrows = arrows(1, 4),
      .sounds = {"anim_pig_sc3_baby_pig", "anim_pig_sc3_basket", "anim_pig_sc3_helicopter",
                 "anim_pig_sc3_pig_behind_tree", "anim_pig_sc3_pig_mother", "anim_pig_sc3_pig_sleeping",
                 "anim_pig_sc3_pig_tcloud", "anim_pig_sc3_pig_ucarlight"},
      .rewind = {"pig1", "pig2_2.pig2_1", "pig3", "basket", "clouds", "car.car_1"},
      .running = {"pig2_2", "car"},
      .enter = {play("helicopter"), place_y("helicopter", -height_of("helicopter"))},
      .taps = {{.child = "pig1"},
               {.child = "pig2_2", .then = {stop("pig2_2"), play("pig2_2.pig2_1")}},
               {.child = "pig3"},
               {.child = "basket"},
               {.child = "car", .plays = {"car.car_1"}},
               {.child = "clouds"},
               {.child = "helicopter", .then = {detach("helicopter"), go_play("helicopter", 47)}, .at_entry = false}},
      .cues = {{{"pig2_2.pig2_1"}, {12}, 1},
               {{"basket"}, {5}, 2},
               {{"helicopter"}, {48}, 3},
               {{"pig1"}, {33}, 4},
               {{"pig2_2.pig2_1"}, {10}, 5},
               {{"pig3"}, {17, 36}, 6},
               {{"clouds"}, {2}, 7},
               {{"car.car_1"}, {2}, 8}},
      .check = {when(at_most(y_of("helicopter"), kHelicopterStop), {move("helicopter", 0, kHelicopterStep)}),
                S::arrows(), S::cues(), S::rest("pig1"),
                when(shows_last("pig2_2.pig2_1"),
                     {enable("pig2_2.pig2_1"), play("pig2_2"), go_stop("pig2_2.pig2_1", 1)}),
                S::rest("pig3"), S::rest("basket"), S::rest("car.car_1"),
                when(shows("helicopter", {46, kLastFrame}),
                     {enable("helicopter"), go_play("helicopter", 1), attach("helicopter")}),
                S::rest("clouds")},
  };
}

// The runner finds scene n at index n - 1, so the order of these three assignments' indexes is the
// order of the song.
AnimalDef pig_table() {
  AnimalDef p{.key = "pig", .state = {"_tap1"}};
  p.scenes[0] = scene1();
  p.scenes[1] = scene2();
  p.scenes[2] = scene3();
  return p;
}

}  // namespace

pig_act::pig_act(Platform& screen) : SceneController(screen, pig_table()) {}

}  // namespace lullabo
