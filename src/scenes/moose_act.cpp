/*
 * Describes the moose song as data: three scene tables that the constructor hands to
 * SceneController, which runs them. Taps that need more than one clip's own animation work through
 * flags: the tap row sets a flag, and the check rows read it on later ticks to change a walk,
 * start a partner or hold back a tap. The last frame of an animation, or the end of a pass,
 * usually clears the flag again. The number in a cue is the 1-based place of a sound in that
 * scene's list, so inserting or removing a sound shifts the cues after it.
 */
#include "scenes/moose_act.h"

namespace lullabo {
namespace {

// moose3 walks left 8 units a tick until its x is at most 1.05 times that of moose1: with moose1
// at 200 it halts at 210 or just below. There _tap2 is set and it plays, frame 31 leading back to
// 2. A tap jumps to 32, past that loop, so the clip runs on to its last frame; its cues, from 58
// to 107, lie in this stretch. _tap2_2 marks the tapped run and keeps the row that attaches moose3
// on arrival from making it tappable again too early.
SceneDef scene1() {
  using S = Step;
  // Both ducks drift by the same step, 2 left and 0.4 down a tick, so they keep their distance.
  // Once duck1 has passed its own width beyond the left edge, it returns to the marker and duck2
  // is placed from it, 50 to the left and 75 lower: duck1 at (900, 300) means duck2 at (850, 375).
  // Change both moves together, or the pair drifts apart during a pass.
  return {
      .container = "moose_sc_1",
      .layout = aspect(height(1.02).x_edge(0.5), width(1.02).x_edge(0.5)),
      .advance_tick = 35,
      .arrows = arrows(1, 3),
      .sounds = {"anim_moose_sc1_1_moosebirds", "anim_moose_sc1_2_call", "anim_moose_sc1_2_lickingwater",
                 "anim_moose_sc1_3_duck", "anim_moose_sc1_4_thinking", "anim_moose_sc1_5_house",
                 "anim_moose_sc1_6_bird", "anim_moose_sc1_7_mooseBark"},
      .rewind = {"moose1", "moose2", "moose3", "duck1", "house"},
      .running = {"duck2"},
      .markers = {"marker"},
      .enter = {clear("_tap2"), clear("_tap2_2"), place_x("moose3", x_of("marker") + width_of("moose3"))},
      // duck2 has no row: a tap on its drawing stops there and does nothing
      // (the hit test takes the topmost drawn pixel; what lies behind the duck
      // does not get the tap).
      .taps = {{.child = "moose1"},
               {.child = "moose2"},
               {.child = "moose3",
                .then = {set("_tap2_2"), detach("moose3"), go_play("moose3", 32)},
                .at_entry = false},
               {.child = "duck1"},
               {.child = "house"}},
      .cues = {{{"moose2"}, {8}, 1},
               {{"moose2"}, {6}, 2},
               {{"moose3"}, {58, 68, 80, 88}, 3},
               {{"duck1"}, {6, 29}, 4},
               {{"moose1"}, {2}, 5},
               {{"house"}, {2}, 6},
               {{"moose2"}, {8, 14}, 7},
               {{"moose3"}, {107}, 8, "house"}},
      .check = {S::arrows(), S::cues(),
                when(shows("moose1", 3), {mask("moose1.mooseClipMask.mainClip", "moose1.mooseClipMask.maskClip")}),
                move("duck1", -2, 0.4), move("duck2", -2, 0.4),
                when(at_most(x_of("duck1"), -width_of("duck1")),
                     {place("duck1", x_of("marker"), y_of("marker") - height_of("marker")),
                      place("duck2", x_of("duck1") - 50, y_of("duck1") + 75)}),
                S::first_of({when(at_most(x_of("moose3"), 1.05 * x_of("moose1")), {set("_tap2"), play("moose3")}),
                             otherwise({move("moose3", -8, 0)})}),
                when({is("_tap2"), is_not("_tap2_2")}, {attach("moose3")}),
                when(shows("moose3", 31), {go_play("moose3", 2)}),
                when(shows_last("moose3"), {clear("_tap2_2"), enable("moose3"), attach("moose3")}), S::rest("moose1"),
                S::rest("moose2"), S::rest("duck1"), S::rest("house"), S::advance()},
      .needs = {{"moose1.mooseClipMask.mainClip"}, {"moose1.mooseClipMask.maskClip"}},
  };
}

// moose4 walks right 5 units a tick. While _tap1 is set the first_of picks playing instead of
// moving, so it stands still for its animation; the last frame clears the flag and the walk goes
// on from the same spot.
SceneDef scene2() {
  using S = Step;
  // Shared by moose2 and moose3, so a tap on either starts moose2 first. When moose2 shows frame
  // 22, a check row plays moose3 and clears _tap, so that one tap starts the partner once.
  const std::vector<Step> pair = {set("_tap"), play("moose2")};
  // The walk wraps out of step with the markers: with moose4 200 wide, marker at 0 and marker1 at
  // 1000, it turns back at 1200 and starts again at -100. The enter row repeats that start, so
  // change the two together.
  return {
      .container = "moose_sc_2",
      .layout = aspect(height(1.05).x_half_minus(1.1), width(1.01)),
      .advance_tick = 80,
      .arrows = arrows(1, 5),
      .sounds = {"anim_moose_sc2_1_golf", "anim_moose_sc2_1_sleepinghurt", "anim_moose_sc2_2_eatingmoosecall",
                 "anim_moose_sc2_3_walkingmoosecall", "anim_moose_sc2_4_fadingcloud", "anim_moose_sc2_5_movingcloud",
                 "anim_moose_sc2_6_sun", "anim_moose_sc2_7_golf_laugh"},
      .rewind = {"moose1", "moose2", "moose3", "moose4", "clouds.clouds1", "clouds.clouds2", "sun"},
      .markers = {"marker", "marker1"},
      // The first pass starts where every later one does.
      .enter = {place_x("moose4", x_of("marker") - width_of("moose4") / 2)},
      .taps = {{.child = "moose1"},
               {.child = "moose2", .handler = "sc2_moose2_moose3_fn", .then = pair},
               {.child = "moose3", .handler = "sc2_moose2_moose3_fn", .then = pair},
               {.child = "moose4", .then = {set("_tap1")}},
               {.child = "clouds.clouds1"},
               {.child = "clouds.clouds2"},
               {.child = "sun"}},
      .cues = {{{"moose2"}, {18}, 1},
               {{"moose3"}, {7}, 2},
               {{"moose1"}, {14}, 3},
               {{"moose4"}, {21}, 4},
               {{"clouds.clouds2"}, {2}, 5},
               {{"clouds.clouds1"}, {2}, 6},
               {{"sun"}, {2}, 7},
               {{"moose2"}, {37}, 8}},
      .check = {S::arrows(), S::cues(),
                when(at_least(x_of("moose4"), x_of("marker1") + width_of("moose4")),
                     {place_x("moose4", x_of("marker") - width_of("moose4") / 2)}),
                S::rest("moose1"), S::rest("moose2"),
                when({is("_tap"), shows("moose2", 22)}, {play("moose3"), clear("_tap")}), S::rest("moose3"),
                S::first_of({when(is("_tap1"), {play("moose4")}), otherwise({move("moose4", 5, 0)})}),
                when(shows_last("moose4"), {enable("moose4"), clear("_tap1"), go_stop("moose4", 1)}), S::rest("sun"),
                S::rest("clouds.clouds1"), S::rest("clouds.clouds2"), S::advance()},
  };
}

SceneDef scene3() {
  using S = Step;
  // The group travels by its own frames, not by move rows, and stays stopped until its rider is
  // tapped. The rider then repeats from frame 2 for as long as the group plays; the group's last
  // frame stops both and puts the rider back on frame 1.
  const std::string group = "moose4_boy";
  const std::string rider = "moose4_boy.moose4_boy1.moose4";
  // Begins a new pass of moose3 and undoes its tap: it is attached again, and clearing _tap brings
  // the speed back from 15 to 5 units a tick. The narrow and the wide row share these acts and
  // differ in where the pass ends: with marker1 at 1000 and a width of 200, at 1100 or at 1200.
  const std::vector<Act> restart = {
      attach("moose3"), place("moose3", x_of("marker") - width_of("moose3") / 2, y_of("marker")), clear("_tap")};
  // Sound 7 has no cue; the tap row of moose3 starts it directly.
  return {
      .container = "moose_sc_3",
      .layout = aspect(height(1.01).x_half_minus(1.01), width(1.01)),
      .arrows = arrows(1, 5),
      .sounds = {"anim_moose_sc3_1_legsplash", "anim_moose_sc3_2_boyclap", "anim_moose_sc3_3_birdleft",
                 "anim_moose_sc3_4_birdright", "anim_moose_sc3_5_moose_hand_watersplash", "anim_moose_sc3_6_cloud",
                 "anim_moose_sc3_7_boat", "anim_moose_sc3_8_waterFootSteps"},
      .rewind = {"moose1", "moose2", rider, "moose4_boy.moose4_boy1.boy", "bird1", "bird2", "clouds"},
      .stopped = {group},
      .running = {"moose3"},
      .markers = {"marker", "marker1"},
      .enter = {clear("_tap"), place_at("moose3", "marker")},
      .taps = {{.child = "moose1"},
               {.child = "moose2"},
               {.child = "moose3", .then = {detach("moose3"), sound("moose3", 7), set("_tap")}},
               {.child = rider, .then = {detach(rider), play(group), go_play(rider, 2)}},
               {.child = "moose4_boy.moose4_boy1.boy"},
               {.child = "bird1"},
               {.child = "bird2"},
               {.child = "clouds"}},
      .cues = {{{"moose1"}, {28}, 1},
               {{"moose4_boy.moose4_boy1.boy"}, {9, 19, 29, 39, 49}, 2},
               {{"bird1"}, {17}, 3},
               {{"bird2"}, {17}, 4},
               {{"moose2"}, {10, 22, 28, 39, 46, 55}, 5},
               {{"clouds"}, {2}, 6},
               {{group}, {34, 47, 54, 63, 71, 80, 91, 98, 112, 113, 128, 134, 144, 160, 176, 183}, 8, "clouds"}},
      .check = {S::arrows(), S::cues(),
                when(shows_last(group), {enable(group), stop(group), go_stop(rider, 1), attach(rider)}),
                when(shows_last(rider), {attach(rider), enable(rider), go_play(rider, 2)}),
                S::rest("moose4_boy.moose4_boy1.boy"),
                S::first_of({when(is("_tap"), {move("moose3", 15, 0)}), otherwise({move("moose3", 5, 0)})}),
                when({narrow(), at_least(x_of("moose3"), x_of("marker1") + width_of("moose3") / 2)}, restart),
                when({wide(), at_least(x_of("moose3"), x_of("marker1") + width_of("moose3"))}, restart),
                S::rest("moose1"), S::rest("moose2"), S::rest("bird1"), S::rest("bird2"), S::rest("clouds")},
  };
}

AnimalDef moose_table() {
  // Scenes 2 and 3 both use _tap, for the moose pair and for the speed of moose3. A tap late in
  // scene 2 can leave it set, so scene 3 clears it on entry.
  AnimalDef m{.key = "moose", .state = {"_tap", "_tap1", "_tap2", "_tap2_2"}};
  m.scenes[0] = scene1();
  m.scenes[1] = scene2();
  m.scenes[2] = scene3();
  return m;
}

}  // namespace

moose_act::moose_act(Platform& screen) : SceneController(screen, moose_table()) {}

}  // namespace lullabo
