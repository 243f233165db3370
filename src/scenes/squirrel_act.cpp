/*
 * Builds the squirrel's three scenes as data for SceneController, which the class passes on
 * without adding behaviour. Movement is done by rows that run on every check: a clip is moved a
 * little, then tested against a line beyond the edge and put back at its marker. Taps and last
 * frames steer the rest, by switching handlers on and off or through the flags _tap and _tap1. The
 * flags belong to the animal, not to a scene, so _tap serves the truck in scene 2 and the door in
 * scene 3.
 */
#include "scenes/squirrel_act.h"

namespace lullabo {
namespace {

// Every scene fills the screen by its height, and by its width where that
// leaves a strip; its origin is the screen's centre.
constexpr double kFill = 1.01;

// Two pairs work together here. A tap on squirrel2 plays squirrel1, whose frame 26 plays
// squirrel2, so tapping either gives the same sequence. A tap on squirrel5 or the bucket takes the
// other's handler off until the tapped one shows its last frame; squirrel5's frame 24 also plays
// the bucket.
SceneDef scene1() {
  using S = Step;
  // Where each drifter starts again: a narrow screen shows less past marker2.
  const auto start_over = [](const std::string& clip, double narrow_widths, double wide_widths, std::vector<Act> back) {
    // One row for each screen shape, both with the same way back. For squirrel7, 200 wide and with
    // marker2 at 500, the lines are 500 + 200 = 700 on a narrow screen and 500 + 500 = 1000 on a
    // wide one.
    return std::vector<Step>{
        when({narrow(), at_least(x_of(clip), x_of("marker2") + narrow_widths * width_of(clip))}, back),
        when({wide(), at_least(x_of(clip), x_of("marker2") + wide_widths * width_of(clip))}, back)};
  };
  // The moves come before the start-over rows, so a clip that crosses its line goes back in the
  // same check. squirrel7 drifts only while _tap1 is clear: a tap holds it in place while it
  // plays.
  std::vector<Step> check = {S::arrows(),
                             S::cues(),
                             move("bird", 4, 0),
                             S::rest("bird"),
                             when(is_not("_tap1"), {move("squirrel7", 5, 0.9)}),
                             move("squirrel6", 2, 0.5)};
  // squirrel6 and squirrel7 change y as they drift, so they return to a marker's position; with x
  // alone they would start each crossing lower. The bird keeps its y and needs only x, one own
  // width before the marker.
  for (auto& rows : {start_over("squirrel6", 0.25, 0.5, {place_at("squirrel6", "marker1")}),
                     start_over("squirrel7", 1, 2.5, {place_at("squirrel7", "marker")}),
                     start_over("bird", 0, 1, {place_x("bird", x_of("marker") - width_of("bird"))})})
    check.insert(check.end(), rows.begin(), rows.end());
  // squirrel7's last frame clears _tap1, which lets it drift again from the next check, from the
  // place where it was tapped.
  check.insert(
      check.end(),
      {S::rest("squirrel1"),
       when(shows_last("squirrel7"), {enable("squirrel7"), clear("_tap1"), go_stop("squirrel7", 1)}),
       S::rest("squirrel3"), when(shows("squirrel1", 26), {play("squirrel2")}), S::rest("squirrel2"),
       S::rest("squirrel4"), S::rest("squirrel6"), when(shows("squirrel5", 24), {play("bucket")}),
       when(shows_last("squirrel5"), {enable("squirrel5"), go_stop("squirrel5", 1), attach("bucket")}),
       when(shows_last("bucket"), {enable("bucket"), go_stop("bucket", 1), attach("squirrel5")}), S::advance()});
  // The entry puts the three drifters at the same places as the start-over rows do, so the first
  // crossing is like the later ones. Change both together.
  return {
      .container = "squirrel_sc_1",
      .layout = fill(kFill, kFill),
      .advance_tick = 57,
      .arrows = arrows(1, 6),
      .sounds = {"anim_squirrel_sc1_1_parachute", "anim_squirrel_sc1_2_dreaming", "anim_squirrel_sc1_3_jumping",
                 "anim_squirrel_sc1_4_whitesquirrel", "anim_squirrel_sc1_4_whitesquirrel_splash",
                 "anim_squirrel_sc1_5_boatsquirrel", "anim_squirrel_sc1_6_door", "anim_squirrel_sc1_7_bird",
                 "anim_squirrel_sc1_8_nutbasket"},
      .rewind = {"squirrel1", "squirrel2", "squirrel3", "squirrel4", "squirrel5", "squirrel6", "squirrel7", "bucket",
                 "bird"},
      .markers = {"marker", "marker1", "marker2"},
      .enter = {clear("_tap"), clear("_tap1"), place_x("bird", x_of("marker") - width_of("bird")),
                place_at("squirrel7", "marker"), place_at("squirrel6", "marker1")},
      .taps = {{.child = "squirrel1"},
               {.child = "squirrel2", .plays = {"squirrel1"}},
               {.child = "squirrel3"},
               {.child = "squirrel4"},
               {.child = "squirrel5", .then = {play("squirrel5"), detach("bucket")}},
               {.child = "squirrel6"},
               {.child = "squirrel7", .then = {play("squirrel7"), set("_tap1")}},
               {.child = "bucket", .then = {play("bucket"), detach("squirrel5")}},
               {.child = "bird"}},
      .cues = {{{"squirrel7"}, {9}, 1},
               {{"squirrel2"}, {2}, 2},
               {{"squirrel5"}, {9}, 3},
               {{"squirrel4"}, {19}, 4},
               {{"squirrel4"}, {35}, 5},
               {{"squirrel6"}, {9}, 6},
               {{"squirrel3"}, {3}, 7},
               {{"bird"}, {2}, 8},
               {{"bucket"}, {19, 29, 40}, 9}},
      .check = check,
  };
}

// The truck goes 2.4 units down for every 5 to the left, so 100 units of road take 20 checks and
// drop it 48. A tap sets _tap, which holds it still until its last frame clears the flag.
SceneDef scene2() {
  using S = Step;
  // The row for squirrel1's frame 66 holds on every check while it stands there, and so must stay
  // above squirrel1_1's last-frame row: in the check where both hold, hiding squirrel1_1 and
  // playing squirrel1 on must come last. The fish swims in, then loops from 50 to 58; a tap jumps
  // to 59, past the loop's end, and its last frame sends it back to 1, without a handler until 50.
  // With a screen width of 1000 and a truck 200 wide, the truck's line lies at −500 − 400 = −900.
  return {
      .container = "squirrel_sc_2",
      .layout = fill(kFill, kFill),
      .advance_tick = 116,
      .arrows = arrows(1, 5),
      .sounds = {"anim_squirrel_sc2_1_truckbrake", "anim_squirrel_sc2_1_trucknuts", "anim_squirrel_sc2_3_left_squirrel",
                 "anim_squirrel_sc2_4_nut1", "anim_squirrel_sc2_5_nut2", "anim_squirrel_sc2_6_nut3",
                 "anim_squirrel_sc2_7_trumpet", "anim_squirrel_sc2_8_whitesquirrel",
                 "anim_squirrel_sc2_9_dancing_stone", "anim_squirrel_sc2_10_fish"},
      .rewind = {"squirrel1", "squirrel2", "squirrel3", "squirrel4", "truck", "bean1", "bean2", "bean3"},
      .stopped = {"squirrel1_1"},
      .running = {"fish"},
      .markers = {"marker", "marker1"},
      .enter = {hide("squirrel1_1"), place_at("truck", "marker"),
                place("squirrel1_1", x_of("marker1"), y_of("marker1") - height_of("squirrel1_1") / 4)},
      .taps = {{.child = "squirrel1"},
               {.child = "squirrel2"},
               {.child = "squirrel3"},
               {.child = "squirrel4"},
               {.child = "truck", .then = {set("_tap"), play("truck")}},
               {.child = "bean1"},
               {.child = "bean2"},
               {.child = "bean3"},
               // Only once the fish idles: its frame 50 attaches this.
               {.child = "fish", .then = {detach("fish"), go_play("fish", 59)}, .at_entry = false}},
      .cues = {{{"truck"}, {2}, 1},
               {{"truck"}, {18, 19, 21}, 2},
               {{"squirrel1"}, {23}, 3},
               {{"bean1"}, {5}, 4},
               {{"bean2"}, {12}, 5},
               {{"bean3"}, {2}, 6},
               {{"squirrel2"}, {4}, 7},
               {{"squirrel3"}, {12}, 8},
               {{"squirrel4"}, {12, 28}, 9},
               {{"fish"}, {60}, 10}},
      .check = {S::arrows(), S::cues(), when(is_not("_tap"), {move("truck", -5, 2.4)}),
                S::wrap(at_most(x_of("truck"), -screen_width() / 2 - 2 * width_of("truck")), "truck", Cond::Side::kLeft,
                        {place_at("truck", "marker")}),
                S::rest("squirrel1"),
                when(shows("squirrel1", 66), {stop("squirrel1"), show("squirrel1_1"), play("squirrel1_1")}),
                when(shows_last("squirrel1_1"),
                     {enable("squirrel1_1"), hide("squirrel1_1"), go_stop("squirrel1_1", 1), play("squirrel1")}),
                S::rest("squirrel2"), S::rest("squirrel3"), S::rest("squirrel4"),
                when(shows_last("truck"), {enable("truck"), go_stop("truck", 1), clear("_tap")}), S::rest("bean1"),
                S::rest("bean2"), S::rest("bean3"), when(shows("fish", 58), {go_play("fish", 50)}),
                when(shows("fish", 50), {attach("fish")}),
                when(shows_last("fish"), {enable("fish"), go_play("fish", 1)}), S::advance()},
  };
}

// The last scene, so it has neither an advance tick nor an advance step. _tap is cleared at entry
// because scene 2 may have left it set.
SceneDef scene3() {
  using S = Step;
  // The order of the door's four rows matters, since only the first that holds runs. A tap sets
  // _tap; if the next check sees frame 2, even frames meet the flag set and odd ones clear, so
  // frame 10 stops the door. The next tap plays it on from there, and its last frame is looked for
  // on the checks where _tap is clear. squirrel1 starts from 2, past its resting frame, and takes
  // no taps until its last frame.
  return {
      .container = "squirrel_sc_3",
      .layout = fill(kFill, kFill),
      .arrows = arrows(1, 7),
      .sounds = {"anim_squirrel_sc3_1_curtain", "anim_squirrel_sc3_2_climbing_up", "anim_squirrel_sc3_3_eggs",
                 "anim_squirrel_sc3_4_flying", "anim_squirrel_sc3_5_flying2", "anim_squirrel_sc3_6_tea",
                 "anim_squirrel_sc3_7_newspaper", "anim_squirrel_sc3_8_fruits", "anim_squirrel_sc3_9_door"},
      .rewind = {"squirrel1", "squirrel2", "squirrel3", "squirrel4.squirrel4_1", "squirrel5", "bird", "door", "fruits"},
      .running = {"squirrel4"},
      .enter = {clear("_tap")},
      .taps = {{.child = "squirrel1", .then = {detach("squirrel1"), go_play("squirrel1", 2)}},
               {.child = "squirrel2"},
               {.child = "squirrel3"},
               {.child = "squirrel4", .plays = {"squirrel4.squirrel4_1"}},
               {.child = "squirrel5"},
               {.child = "bird"},
               {.child = "door", .then = {set("_tap"), play("door")}},
               {.child = "fruits"}},
      .cues = {{{"squirrel5"}, {9}, 1},
               {{"squirrel3"}, {20}, 2},
               {{"bird"}, {23}, 3},
               {{"squirrel1"}, {22}, 4},
               {{"squirrel1"}, {56}, 5},
               {{"squirrel2"}, {14}, 6},
               {{"squirrel4.squirrel4_1"}, {14}, 7},
               {{"fruits"}, {10, 11, 15}, 8},
               {{"door"}, {2, 11}, 9}},
      .check = {S::arrows(), S::cues(),
                when(shows_last("squirrel1"), {attach("squirrel1"), enable("squirrel1"), go_stop("squirrel1", 1)}),
                S::rest("squirrel2"), S::rest("squirrel3"), S::rest("squirrel4.squirrel4_1"), S::rest("squirrel5"),
                S::rest("bird"), S::rest("fruits"),
                // The door's two tests take turns, one a tick: _tap says whose turn it is.
                S::first_of({when({is("_tap"), shows("door", 10)}, {stop("door"), clear("_tap")}),
                             when(is("_tap"), {clear("_tap")}),
                             when(shows_last("door"), {enable("door"), go_stop("door", 1), set("_tap")}),
                             otherwise({set("_tap")})})},
  };
}

// Both flags must be listed here for the rows to use them. Scene 1 uses _tap1 for squirrel7, apart
// from the _tap of the later scenes.
AnimalDef squirrel_table() {
  AnimalDef s{.key = "squirrel", .state = {"_tap", "_tap1"}};
  s.scenes[0] = scene1();
  s.scenes[1] = scene2();
  s.scenes[2] = scene3();
  return s;
}

}  // namespace

squirrel_act::squirrel_act(Platform& screen) : SceneController(screen, squirrel_table()) {}

}  // namespace lullabo
