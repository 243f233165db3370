/*
 * Builds the sheep's three scenes as data and hands them to SceneController; the class adds no
 * behaviour of its own. The rows of a scene are tied together by clip names: a tap starts clips,
 * the frames they reach fire cues and rules in the check, and last-frame rules bring clips back to
 * rest. Cues name sounds by place in the scene's sound list, counted from 1, so that list and the
 * cue numbers must change together. The flags _tap and _hit carry state between rows in scene 2
 * alone.
 */
#include "scenes/sheep_act.h"

namespace lullabo {
namespace {

// The man leads this scene: his frame 38 starts the bird and its wings, and his frame 40 the five
// sheep, so one tap on him sets them all going. The sheep, the bird, the door and the rest can
// still be tapped on their own.
SceneDef scene1() {
  using S = Step;
  // The bird is stopped at entry but not rewound, while its wings go to frame 1, the pose they
  // hold whenever the bird stands. In flight the wings loop from frame 2, never through that pose.
  // A tap plays both from where they stand, so from 77 the flight goes on into 78, where the wings
  // are started afresh. The balloon's last frame decides for its leg too: both go back to 1
  // together, whatever frame the leg has reached.
  return {
      .container = "sheep_sc_1",
      .layout = fill(1, 1),
      .advance_tick = 51,
      .arrows = arrows(1, 10),
      .sounds = {"anim_sheep_sc1_bird", "anim_sheep_sc1_door", "anim_sheep_sc1_hay", "anim_sheep_sc1_man_violin",
                 "anim_sheep_sc1_parachute", "anim_sheep_sc1_sheep_baa", "anim_sheep_sc1_sheep_baa_baa",
                 "anim_sheep_sc1_sheep_baaaa", "anim_sheep_sc1_sheep_jump", "anim_sheep_sc1_windmill"},
      .rewind = {"man", "bird.bird_1", "windmill", "airBalloon.balloon", "airBalloon.leg", "sheep1", "sheep2", "sheep3",
                 "sheep4", "sheep5", "door", "heystack"},
      .stopped = {"bird"},
      .enter = {enable("heystack")},
      .taps = {{.child = "man"},
               {.child = "cover1", .plays = {"windmill"}},
               {.child = "door"},
               {.child = "airBalloon", .plays = {"airBalloon.balloon", "airBalloon.leg"}},
               {.child = "bird", .plays = {"bird", "bird.bird_1"}},
               {.child = "heystack"},
               {.child = "sheep1"},
               {.child = "sheep2"},
               {.child = "sheep3"},
               {.child = "sheep4"},
               {.child = "sheep5"}},
      .cues = {{{"bird"}, {2, 32, 58, 78}, 1},
               {{"door"}, {3}, 2},
               {{"heystack"}, {6}, 3},
               {{"man"}, {30}, 4},
               {{"airBalloon.balloon"}, {2}, 5},
               {{"sheep1"}, {36}, 6},
               {{"sheep2"}, {6}, 7},
               {{"sheep4"}, {9}, 8},
               {{"sheep5"}, {15}, 8},
               {{"sheep3"}, {15}, 9},
               {{"windmill"}, {2}, 10}},
      .check = {S::arrows(), S::cues(), S::rest("man"),
                when(shows("man", 40),
                     {play("sheep1"), play("sheep2"), play("sheep3"), play("sheep4"), play("sheep5")}),
                // The bird's first flight ends at frame 77; the second starts at 78 with its wings flapping.
                when(shows("bird", 77), {stop("bird"), go_stop("bird.bird_1", 1)}),
                when(shows("bird", 78), {go_play("bird.bird_1", 2)}),
                when(shows_last("bird"), {enable("bird"), go_stop("bird.bird_1", 1), stop("bird")}),
                when(shows_last("bird.bird_1"), {enable("bird.bird_1"), go_play("bird.bird_1", 2)}),
                when(shows("man", 38), {play("bird"), play("bird.bird_1")}), S::rest("door"), S::rest("heystack"),
                when(shows_last("airBalloon.balloon"),
                     {enable("airBalloon"), go_stop("airBalloon.balloon", 1), go_stop("airBalloon.leg", 1)}),
                S::rest("windmill"), S::rest("sheep1"), S::rest("sheep2"), S::rest("sheep3"), S::rest("sheep4"),
                S::rest("sheep5"), S::advance()},
  };
}

// The kick is a chain of frames. sheep4 walks in until its frame 78, jumps to 93 and stands; a tap
// sends it to 95, its frame 102 starts the ball at 70, and the ball's frame 85 plays sheep2. The
// ball halts at 69 on its first run and returns to 70 after a kick, ready for the next. A changed
// frame number breaks the link that tests for it.
SceneDef scene2() {
  using S = Step;
  // Handlers come off before anything plays, so a second tap cannot restart a kick under way;
  // sheep6's last frame leads to sheep6 and sheep4 getting theirs back. Going to 95 gives the same
  // kick whether sheep4 stands at 93, before the first, or on its last frame, after an earlier
  // one.
  const std::vector<Step> kick = {detach("sheep6"), detach("sheep4"),      detach("sheep2"),
                                  set("_tap"),      go_play("sheep4", 95), play("sheep6")};
  const std::vector<Step> clouds = {detach("cloud1"), play("cloud1"), play("cloud3"), play("cloud2")};
  // Written out instead of the common rest because a tap takes cloud1's handler off: without the
  // attach here, cloud1 would answer one tap and then no more until the scene is entered again.
  auto cloud_rests = [](const char* c) { return when(shows_last(c), {enable(c), attach(c), go_stop(c, 1)}); };
  // The row that tests _hit must stay below the two that set it, or the kick would be armed a tick
  // late. Walkers start one own width beyond the marker; if each check sees a new frame, frames 1
  // to 67 carry sheep4 67 × 15 = 1005 units left, and frames 1 to 84 carry sheep5 84 × 10 = 840.
  // sheep5 then waits at 125, jumps from 126, and takes taps again at its last frame.
  return {
      .container = "sheep_sc_2",
      .layout = fill(1, 1.05),
      .advance_tick = 102,
      .arrows = arrows(1, 5),
      .sounds = {"anim_sheep_sc2_cloud", "anim_sheep_sc2_goalkeeper", "anim_sheep_sc2_sheep_eating_flower",
                 "anim_sheep_sc2_sheep_goal_banner", "anim_sheep_sc2_sheep_goal_celebration",
                 "anim_sheep_sc2_sheep_goalkick", "anim_sheep_sc2_sheep_jump", "anim_sheep_sc2_sheep_popcorn_throw",
                 "anim_sheep_sc2_sheep_popcorn_throw_laugh"},
      .rewind = {"sheep1", "sheep2", "sheep3", "flower", "sheep6", "cloud1", "cloud2", "cloud3"},
      .running = {"sheep4", "sheep5", "ball"},
      .markers = {"marker", "marker1"},
      .enter = {clear("_tap"), clear("_hit"), place_x("sheep4", x_of("marker") + width_of("sheep4")),
                place_x("sheep5", x_of("marker") + width_of("sheep5"))},
      .taps = {{.child = "sheep1"},
               {.child = "sheep2", .then = {play("sheep2"), detach("sheep4")}},  // the kick stays on sheep6
               {.child = "sheep3"},
               {.child = "cloud1", .handler = "sc2_clouds_fn", .then = clouds},
               {.child = "cloud2", .handler = "sc2_clouds_fn", .then = clouds},
               {.child = "cloud3", .handler = "sc2_clouds_fn", .then = clouds},
               {.child = "sheep4", .handler = "sc2_kick_fn", .then = kick, .at_entry = false},
               {.child = "sheep6", .handler = "sc2_kick_fn", .then = kick, .at_entry = false},
               {.child = "sheep5", .then = {detach("sheep5"), set("_tap"), go_play("sheep5", 126)}, .at_entry = false}},
      .cues = {{{"cloud1", "cloud2", "cloud3"}, {2}, 1, "cloud1"},
               {{"sheep6"}, {28}, 2},
               {{"sheep3"}, {33}, 3},
               {{"sheep2"}, {9, 27}, 4},
               {{"ball"}, {77}, 5},
               {{"sheep4"}, {102}, 6},
               {{"sheep5"}, {132, 154}, 7},
               {{"sheep1"}, {40}, 8},
               {{"sheep1"}, {123}, 9}},
      .check = {S::arrows(), S::cues(), cloud_rests("cloud1"), cloud_rests("cloud2"), cloud_rests("cloud3"),
                // The walkers walk while their walking frames play and nothing has been kicked or jumped.
                when(shows("sheep4", 78), {set("_hit"), go_stop("sheep4", 93)}),
                when({frame_below("sheep4", 68), is_not("_tap")}, {move("sheep4", -15, 0)}),
                when(shows("sheep4", 102), {go_play("ball", 70)}), when(shows("ball", 85), {play("sheep2")}),
                when(shows_last("sheep4"), {enable("sheep4"), stop("sheep4")}),
                when(shows("sheep5", 94), {go_stop("sheep5", 125), attach("sheep5")}),
                when({frame_below("sheep5", 85), is_not("_tap")}, {move("sheep5", -10, 0)}),
                when(shows_last("sheep5"), {enable("sheep5"), stop("sheep5"), attach("sheep5")}),
                when(shows_last("ball"), {enable("ball"), go_stop("ball", 70)}),
                when(shows("ball", 69), {stop("ball")}), S::rest("sheep1"), S::rest("sheep2"), S::rest("sheep3"),
                when(shows("sheep3", 29), {play("flower")}), S::rest("flower"),
                when(shows_last("sheep6"), {set("_hit"), enable("sheep6"), go_stop("sheep6", 1)}),
                // Each arrival of the goalkeeper arms the kick again.
                when(is("_hit"), {attach("sheep6"), attach("sheep4"), clear("_hit")}), S::advance()},
  };
}

// The last scene: it has no advance tick, and its check ends without the advance step.
SceneDef scene3() {
  using S = Step;
  // Whichever of the two is tapped, both play. sheep3's handler then stays off until the woman
  // shows her last frame.
  const std::vector<Step> pair = {play("woman"), play("sheep3"), detach("sheep3")};
  // Shared by the entry and both wrap rows, so later crossings start exactly where the first did.
  // It holds a formula, not a number: no container exists yet when the table is built.
  const Act back = place_x("sheep1", x_of("marker"));
  // sheep1 moves before its position is tested, so the test sees this tick's step. With marker1 at
  // 900 and a width of 200, it starts over at 900 + 238 = 1138 on a narrow screen and at 1200 on a
  // wide one. The narrow layout shifts the container left of centre: a screen 1000 wide and a
  // container of 1100 give x = 500 − 605 = −105.
  return {
      .container = "sheep_sc_3",
      .layout = aspect(height(1.05).x_half_minus(1.1), width(1.01)),
      .arrows = arrows(1, 9),
      .sounds = {"anim_sheep_sc3_1sheep_baa", "anim_sheep_sc3_cloud", "anim_sheep_sc3_door",
                 "anim_sheep_sc3_left_sheep", "anim_sheep_sc3_rabbit_hello", "anim_sheep_sc3_sheep_cutter_man",
                 "anim_sheep_sc3_sheep_dance", "anim_sheep_sc3_sheep_sleep", "anim_sheep_sc3_sheep_wheelie",
                 "anim_sheep_sc3_sun"},
      .rewind = {"house", "sun", "woman", "man", "sheep1", "sheep2", "sheep3", "sheep4", "rabbit", "clouds"},
      .markers = {"marker", "marker1"},
      .enter = {back},
      .taps = {{.child = "house"},
               {.child = "sun"},
               {.child = "man"},
               {.child = "sheep1"},
               {.child = "sheep2"},
               {.child = "sheep4"},
               {.child = "rabbit"},
               {.child = "clouds"},
               {.child = "woman", .handler = "sc3_woman_sheep3_fn", .then = pair},
               {.child = "sheep3", .handler = "sc3_woman_sheep3_fn", .then = pair}},
      .cues = {{{"man"}, {6}, 1, "clouds"},
               {{"clouds"}, {2}, 2},
               {{"house"}, {5}, 3},
               {{"sheep2"}, {11}, 4},
               {{"rabbit"}, {3}, 5},
               {{"man"}, {11, 41}, 6},
               {{"sheep4"}, {2, 27}, 7},
               {{"sheep3"}, {20}, 8},
               {{"sheep1"}, {11}, 9},
               {{"sun"}, {2}, 10}},
      .check = {S::arrows(), S::cues(), move("sheep1", 5, 0),
                when({narrow(), at_least(x_of("sheep1"), x_of("marker1") + 1.19 * width_of("sheep1"))}, {back}),
                when({wide(), at_least(x_of("sheep1"), x_of("marker1") + 1.5 * width_of("sheep1"))}, {back}),
                S::rest("man"), when(shows_last("woman"), {enable("woman"), go_stop("woman", 1), attach("sheep3")}),
                S::rest("rabbit"), S::rest("house"), S::rest("sheep1"), S::rest("sheep2"),
                when(shows_last("sheep3"), {enable("sheep3"), go_stop("sheep3", 1), attach("woman")}),
                S::rest("sheep4"), S::rest("sun"), S::rest("clouds")},
  };
}

// A flag that a row sets or tests has to be listed in the state here. The place in scenes is the
// order of the scenes, from 0.
AnimalDef sheep_table() {
  AnimalDef s{.key = "sheep", .state = {"_tap", "_hit"}};
  s.scenes[0] = scene1();
  s.scenes[1] = scene2();
  s.scenes[2] = scene3();
  return s;
}

}  // namespace

sheep_act::sheep_act(Platform& screen) : SceneController(screen, sheep_table()) {}

}  // namespace lullabo
