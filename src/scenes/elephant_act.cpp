/*
 * Describes the elephant's three scenes as tables and hands them to SceneController. Each scene
 * function lists the children, sounds, taps, sound cues and the checks that bring a played child
 * back to rest. Children are linked by name and frame number, so a renamed child or a re-cut
 * animation means changing its taps, cues and checks together.
 */
#include "scenes/elephant_act.h"

namespace lullabo {
namespace {

constexpr const char* kGroup = "boy_girl_elephant";

// The group moves across the scene and starts over past marker1. With marker1 at x 1000 and a
// group 300 wide, that is at 1000 on a wide screen and at 1075 on a narrow one. The fruits have no
// tap of their own: cover1 and cover2 play them.
SceneDef scene1() {
  using S = Step;
  // With the marker at (100, 400) and a group 300 wide and 200 high, this places it at (-200,
  // 300). The same act serves on entering and on starting over, so each crossing begins at one
  // place.
  const Act start = place(kGroup, x_of("marker") - width_of(kGroup), y_of("marker") - height_of(kGroup) / 2);
  // elephant1 has no rest step in this scene; this enables it again each time the group starts
  // over.
  const Act again = enable("boy_girl_elephant.elephant1");
  return {
      .container = "elephant_sc_1",
      .layout = aspect(height(1.02).x_edge(0.5), width(1.01).x_edge(0.5)),
      .advance_tick = 42,
      .arrows = arrows(1, 4),
      .sounds = {"anim_elephant_sc1_1_elphant_swing", "anim_elephant_sc1_2_elephant eating",
                 "anim_elephant_sc1_3_elephant walking", "anim_elephant_sc1_4_girl", "anim_elephant_sc1_5_fruits"},
      .rewind = {"boy_girl_elephant.boy", "boy_girl_elephant.girl", "elephant2", "elephant3", "fruits", "fruits1"},
      .running = {kGroup, "boy_girl_elephant.elephant1"},
      .markers = {"marker", "marker1"},
      .enter = {start},
      .taps = {{.child = "boy_girl_elephant.elephant1", .then = {sound("boy_girl_elephant.elephant1", 3)}},
               {.child = "elephant2"},
               {.child = "elephant3"},
               {.child = "boy_girl_elephant.boy"},
               {.child = "boy_girl_elephant.girl"},
               {.child = "cover1", .plays = {"fruits"}},
               {.child = "cover2", .plays = {"fruits1"}}},
      .cues = {{{"elephant3"}, {9}, 1},
               {{"elephant2"}, {37}, 2},
               {{"boy_girl_elephant.boy"}, {10, 18, 31, 39}, 4},
               {{"boy_girl_elephant.girl"}, {11, 18, 30, 38}, 4},
               {{"fruits"}, {25, 31, 33, 34, 41}, 5},
               {{"fruits1"}, {14, 16, 22, 29}, 5}},
      .check = {S::arrows(), move(kGroup, 5, 1),
                // The group starts over past its end line, its children going on as they are.
                when({narrow(), at_least(x_of(kGroup), x_of("marker1") + width_of(kGroup) / 4)}, {again, start}),
                when({wide(), at_least(x_of(kGroup), x_of("marker1"))}, {again, start}), S::cues(),
                S::rest("elephant2"), S::rest("elephant3"), S::rest("boy_girl_elephant.boy"),
                S::rest("boy_girl_elephant.girl"), S::rest("fruits"), S::rest("fruits1"), S::advance()},
  };
}

// elephant2 has two animations on one timeline. Its idle loop goes back to 1 on reaching frame 52;
// a tap jumps to 53, just past that frame, and plays to the last one, which also leads back to 1.
// The cue at 66 lies in the tapped part, so idling stays silent. The detach in the tap is matched
// by the attach in the check.
SceneDef scene2() {
  using S = Step;
  // The last number of a cue matches the number in a sound's name: the boy's 4 is
  // "anim_elephant_sc2_4_boy clapping", so the order of the sounds matters. bird.bird_1 repeats
  // from frame 2 while the bird plays, and goes back to frame 1 when the bird's own animation
  // ends.
  return {
      .container = "elephant_sc_2",
      .layout = aspect(height(1.02), width(1.02)),
      .advance_tick = 80,
      .arrows = {"arrow1", "arrow3", "arrow4", "arrow5", "arrow6", "arrow7"},
      .sounds = {"anim_elephant_sc2_1_jumping elphant", "anim_elephant_sc2_2_eating elphant",
                 "anim_elephant_sc2_3_spitting elphant", "anim_elephant_sc2_4_boy clapping",
                 "anim_elephant_sc2_5_pink girl", "anim_elephant_sc2_6_bird", "anim_elephant_sc2_7_yelllow girl"},
      .rewind = {"elephant1", "elephant3", "boy", "girl1", "girl2", "bird.bird_1"},
      .stopped = {"bird"},
      .running = {"elephant2"},
      .taps = {{.child = "elephant1"},
               {.child = "elephant2", .then = {detach("elephant2"), go_play("elephant2", 53)}},
               {.child = "elephant3"},
               {.child = "boy"},
               {.child = "girl1"},
               {.child = "girl2"},
               {.child = "bird", .then = {play("bird"), go_play("bird.bird_1", 2)}}},
      .cues = {{{"elephant1"}, {34}, 3},
               {{"elephant2"}, {66}, 1},
               {{"elephant3"}, {26}, 2},
               {{"boy"}, {11, 18, 28}, 4},
               {{"girl2"}, {2}, 5},
               {{"girl1"}, {2}, 7},
               {{"bird"}, {5, 31}, 6}},
      .check = {S::arrows(), S::cues(), S::rest("elephant1"),
                // Frames 1 to 51 are its idle loop; its tap animation ends back in it.
                when(shows("elephant2", {52, kLastFrame}),
                     {enable("elephant2"), attach("elephant2"), go_play("elephant2", 1)}),
                S::rest("elephant3"), S::rest("boy"), S::rest("girl1"), S::rest("girl2"),
                when(shows_last("bird.bird_1"), {go_play("bird.bird_1", 2)}),
                when(shows_last("bird"), {enable("bird"), stop("bird"), go_stop("bird.bird_1", 1)}), S::advance()},
  };
}

// The flag "_tap" is set while elephant3 plays its tapped animation, and it decides what a tap on
// elephant1 does. Set, elephant1 starts at 56 and ends at its last frame; clear, it plays the
// first part, which ends at 55. Both ends put it back on frame 1 and attach elephant1 and
// elephant3 again. Its cues at 35 and 86 give each part the same sound.
SceneDef scene3() {
  using S = Step;
  // Entering clears "_tap", since leaving while elephant3 plays would otherwise carry the flag
  // into the next visit and pick the wrong part for elephant1. Unlike the other two scenes, this
  // one has neither an advance tick nor an advance step.
  return {
      .container = "elephant_sc_3",
      .layout = aspect(height(1.1).x_edge(0.5).y_edge(0.25), width(1.02).x_edge(0.5).y_edge(0.1)),
      .arrows = arrows(1, 7),
      .sounds = {"anim_elephant_sc3_1_jumping elephant", "anim_elephant_sc3_2_bathing elephant",
                 "anim_elephant_sc3_3_spitting elephant", "anim_elephant_sc3_4_bird", "anim_elephant_sc3_5_swan",
                 "anim_elephant_sc3_6_boy on elephant", "anim_elephant_sc3_7_cloud"},
      .rewind = {"elephant1", "elephant2", "elephant3", "elephant4", "cloud", "duck", "bird"},
      .stopped = {"water_fish"},
      .enter = {clear("_tap")},
      // elephant1's second animation (from frame 56) plays when elephant3 is still playing its own.
      .taps = {{.child = "elephant1",
                .then = {S::first_of(
                    {when(is("_tap"), {detach("elephant1"), detach("elephant3"), go_play("elephant1", 56)}),
                     otherwise({detach("elephant3"), play("elephant1")})})}},
               {.child = "elephant2"},
               {.child = "elephant3", .then = {set("_tap"), play("elephant3")}},
               {.child = "elephant4"},
               {.child = "duck"},
               {.child = "bird"},
               {.child = "cloud"},
               {.child = "water_fish"}},
      .cues = {{{"elephant3"}, {8}, 2},
               {{"elephant2"}, {19}, 1},
               {{"elephant1"}, {35, 86}, 3},
               {{"bird"}, {2}, 4},
               {{"duck"}, {20}, 5},
               {{"elephant4"}, {29}, 6},
               {{"cloud"}, {2}, 7}},
      .check = {S::arrows(), S::cues(),
                when(shows("elephant1", {55, kLastFrame}),
                     {enable("elephant1"), attach("elephant1"), attach("elephant3"), go_stop("elephant1", 1)}),
                S::rest("elephant2"),
                when(shows_last("elephant3"), {enable("elephant3"), clear("_tap"), go_stop("elephant3", 1)}),
                S::rest("elephant4"), S::rest("duck"), S::rest("bird"),
                when(shows_last("water_fish"), {enable("water_fish"), stop("water_fish")}), S::rest("cloud")},
  };
}

AnimalDef elephant_table() {
  // The name declared here must be the very one that scene3 sets, clears and tests.
  AnimalDef e{.key = "elephant", .state = {"_tap"}};
  e.scenes[0] = scene1();
  e.scenes[1] = scene2();
  e.scenes[2] = scene3();
  return e;
}

}  // namespace

// The table is built anew for each controller.
elephant_act::elephant_act(Platform& screen) : SceneController(screen, elephant_table()) {}

}  // namespace lullabo
