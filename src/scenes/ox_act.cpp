/*
 * Builds a table of three scenes and hands it to the controller, which runs its rows. In a scene,
 * the enter actions set positions, taps start clips or detach other taps, and the check steps move
 * things, fire cues and send finished clips back. Check steps run in the listed order and each
 * reads what the earlier ones left, so their order is part of the behaviour. Positions are
 * expressions worked out when an action runs, so they follow the sizes of that moment.
 */
#include "scenes/ox_act.h"

namespace lullabo {
namespace {

// The tap on bird2 detaches itself and starts the outer and inner clips; the check stops the outer
// one on 100 and parks the inner one on 1. When ox1 shows 16, bird2 plays on from wherever it
// stands, 100 or 1. That rule has to stay after the one for 100: on a tick where both hold, the
// later play wins, while the other order would stop the bird again. The cues come before the
// rests, so they read a clip's frame before a rest sends it back to 1.
SceneDef scene1() {
  using S = Step;
  // Puts man1 one width left of the marker: marker at 10 and width 80 give x = -70. Entry and wrap
  // share it so that every crossing starts alike; y has to be set too, because the walk also adds
  // 1 to y per tick and each crossing would otherwise begin lower.
  const Act start_walk = place("man1", x_of("marker") - width_of("man1"), y_of("marker"));
  // A tap on either one plays both, but each goes back to frame 1 through its own rest step, so
  // they may end at different times.
  const std::vector<std::string> pair = {"man", "ox2"};
  // These two start together and cloud1 alone ends them: on its last frame both are enabled and
  // sent to 1, whatever frame cloud3 shows. A longer cloud3 would be cut short.
  const std::vector<std::string> clouds = {"clouds.cloud1", "clouds.cloud3"};
  // The inner bird clips have no rest step, so the rule that ends an outer bird also has to park
  // its inner clip on 1.
  return {
      .container = "ox_sc_1",
      .layout = aspect(height(1.01), width(1.01)),
      .advance_tick = 40,
      .arrows = arrows(1, 8),
      .sounds = {"anim_ox_sc1_bird_chirps_1", "anim_ox_sc1_bird_chirps_2", "anim_ox_sc1_boy_hello",
                 "anim_ox_sc1_brown_ox", "anim_ox_sc1_middle_cloud", "anim_ox_sc1_sun", "anim_ox_sc1_white_ox",
                 "anim_ox_sc1_windmill", "anim_ox_sc1_windmill_clouds", "anim_ox_sc1_windmill1"},
      .rewind = {"windmill1", "windmill2", "sun", "bird1.bird1_1", "bird2.bird2_1", "man", "ox1", "ox2", "man1",
                 "clouds.cloud1", "clouds.cloud2", "clouds.cloud3"},
      .stopped = {"bird1", "bird2"},
      .markers = {"marker"},
      .enter = {start_walk},
      .taps = {{.child = "sun"},
               {.child = "bird1", .then = {play("bird1"), go_play("bird1.bird1_1", 2)}},
               {.child = "bird2", .then = {detach("bird2"), play("bird2"), go_play("bird2.bird2_1", 2)}},
               {.child = "man", .plays = pair, .handler = "sc1_man_ox2_fn"},
               {.child = "ox2", .plays = pair, .handler = "sc1_man_ox2_fn"},
               {.child = "ox1"},
               {.child = "man1"},
               {.child = "cover1", .plays = {"windmill1"}},
               {.child = "cover2", .plays = {"windmill2"}},
               {.child = "clouds.cloud1", .plays = clouds, .handler = "sc1_cloud1_cloud3_fn"},
               {.child = "clouds.cloud3", .plays = clouds, .handler = "sc1_cloud1_cloud3_fn"},
               {.child = "clouds.cloud2"}},
      // Four cues give the bank another clip than the one they test: the
      // brown ox's moo answers the white ox, the middle cloud silences no
      // cloud, the blowing clouds make the white ox wait, and the second
      // windmill's sound makes the first one wait.
      .cues = {{{"bird1"}, {2}, 1},
               {{"bird2"}, {2}, 2},
               {{"man1"}, {9}, 3},
               {.tested = {"ox1"}, .frames = {2}, .sound = 4, .or_when = {shows("ox2", 40)}},
               {{"clouds.cloud2"}, {2}, 5, "clouds"},
               {{"sun"}, {3}, 6},
               {{"ox2"}, {21}, 7},
               {{"windmill1"}, {2}, 8},
               {{"clouds.cloud1", "clouds.cloud3"}, {2}, 9, "ox2"},
               {{"windmill2"}, {2}, 10, "windmill1"}},
      .check = {S::arrows(), move("man1", 5, 1), S::cues(), S::rest("windmill1"), S::rest("windmill2"),
                // The walker comes back once past the screen's width in pixels, read in the container's units.
                S::wrap(at_least(x_of("man1"), screen_width() + width_of("man1")), "man1", Cond::Side::kRight,
                        {start_walk}),
                when(shows_last("bird1"), {enable("bird1"), go_stop("bird1.bird1_1", 1), stop("bird1")}),
                // bird2 flies in two halves: it waits on 100 until the brown ox sends it on.
                when(shows("bird2", 100), {stop("bird2"), go_stop("bird2.bird2_1", 1)}),
                when(shows("bird2", 145), {go_play("bird2.bird2_1", 2)}),
                when(shows_last("bird2"),
                     {enable("bird2"), attach("bird2"), go_stop("bird2.bird2_1", 1), stop("bird2")}),
                S::rest("sun"), S::rest("man"), S::rest("man1"), S::rest("ox1"),
                when(shows("ox1", 16), {play("bird2"), go_play("bird2.bird2_1", 2)}), S::rest("ox2"),
                when(shows_last("clouds.cloud1"), {enable("clouds.cloud1"), enable("clouds.cloud3"),
                                                   go_stop("clouds.cloud1", 1), go_stop("clouds.cloud3", 1)}),
                S::rest("clouds.cloud2"), S::advance()},
  };
}

// The tap on the man plays only man.man_1; its frame 50 starts the rest. From then on man_1
// repeats from 50 and oxes_1 from 45 until the outer clips end. The rules for the outer ends stand
// after the repeating ones, so if both hold on one tick the rewind to 1 has the last word. Both
// taps stay detached until the outer man ends.
SceneDef scene2() {
  using S = Step;
  // The flight rises, so a new start has to restore y as well as x.
  const Act bird_start = place("bird1", x_of("marker1") - width_of("bird1"), y_of("marker1"));
  // One cue tests all four clouds, so two of them on frame 2 in the same tick still give one
  // sound, on cloud1.
  const std::vector<std::string> clouds = {"clouds.cloud1", "clouds.cloud2", "clouds.cloud3", "clouds.cloud4"};
  // Past the marker both bird1 moves apply in one tick, 5 + 3 across and -2 up; from y 200 with a
  // height of 40 it needs 120 such ticks to reach -40 and start over. The riders enter at marker3
  // itself, but later passes begin half their width further right. A tap on the oxen alone plays
  // oxes_1 from 1 and the rule on 31 sends it back, so that part stays apart from the run's frames
  // from 45 on.
  return {
      .container = "ox_sc_2",
      .layout = fill(1.01, 1.05),
      .advance_tick = 80,
      .arrows = arrows(1, 2),
      .sounds = {"anim_ox_sc2_boy_bubble_splat", "anim_ox_sc2_girl_balloon", "anim_ox_sc2_man_hey",
                 "anim_ox_sc2_man_hey_ploughing", "anim_ox_sc2_ox_bells", "anim_ox_sc2_ox_clouds", "anim_ox_sc2_sun",
                 "anim_ox_sc2_sunbird", "anim_ox_sc2_white_ox"},
      .rewind = {"boy_girl.ox1", "oxes.oxes_1", "man.man_1", "sun", "clouds.cloud1", "clouds.cloud2", "clouds.cloud3",
                 "clouds.cloud4", "boy_girl.boy", "boy_girl.girl"},
      .stopped = {"oxes", "man", "dig_line", "bird2"},
      .running = {"boy_girl", "bird1"},
      .markers = {"marker", "marker1", "marker2", "marker3"},
      .enter = {hide("dig_line"), place_x("boy_girl", x_of("marker3")), bird_start},
      .taps = {{.child = "boy_girl.ox1"},
               {.child = "boy_girl.boy"},
               {.child = "boy_girl.girl"},
               {.child = "oxes", .plays = {"oxes.oxes_1"}},
               {.child = "man", .then = {detach("oxes"), detach("man"), play("man.man_1")}},
               {.child = "sun"},
               {.child = "bird1", .then = {sound("bird1", 8), play("bird2")}},
               {.child = "clouds.cloud1"},
               {.child = "clouds.cloud2"},
               {.child = "clouds.cloud3"},
               {.child = "clouds.cloud4"}},
      .cues = {{{"boy_girl.boy"}, {47}, 1},
               {{"boy_girl.girl"}, {11}, 2},
               {{"man.man_1"}, {13}, 3},
               {{"man"}, {2}, 4},
               {{"oxes.oxes_1"}, {2, 16}, 5},
               {clouds, {2}, 6, "clouds.cloud1"},
               {{"sun"}, {2}, 7},
               {{"boy_girl.ox1", "oxes"}, {2}, 9, "boy_girl.ox1"}},
      .check = {S::arrows(), S::cues(), move("boy_girl", -4, 0),
                S::wrap(at_most(x_of("boy_girl"), -screen_width() / 2 - width_of("boy_girl")), "boy_girl",
                        Cond::Side::kLeft, {place_x("boy_girl", x_of("marker3") + width_of("boy_girl") / 2)}),
                move("bird1", 5, 0), when(at_least(x_of("bird1"), x_of("marker")), {move("bird1", 3, -2)}),
                S::wrap(at_most(y_of("bird1"), -height_of("bird1")), "bird1", Cond::Side::kTop, {bird_start}),
                S::rest("sun"), S::rest("boy_girl.ox1"), S::rest("boy_girl.boy"), S::rest("boy_girl.girl"),
                // The ploughing run: man_1's frame 50 sets the man, the oxen and the furrow going.
                when(shows("man.man_1", 50),
                     {play("man"), play("oxes"), go_play("oxes.oxes_1", 45), show("dig_line"), play("dig_line")}),
                when(shows_last("man.man_1"), {enable("man.man_1"), go_play("man.man_1", 50)}),
                when(shows_last("oxes.oxes_1"), {enable("oxes.oxes_1"), go_play("oxes.oxes_1", 45)}),
                when(shows_last("dig_line"), {hide("dig_line"), stop("dig_line")}),
                when(shows_last("man"),
                     {enable("man"), attach("man"), attach("oxes"), go_stop("man", 1), go_stop("man.man_1", 1)}),
                when(shows_last("oxes"), {enable("oxes"), go_stop("oxes", 1), go_stop("oxes.oxes_1", 1)}),
                when(shows("oxes.oxes_1", 31), {go_stop("oxes.oxes_1", 1)}),
                when(shows_last("bird2"), {go_stop("bird2", 1), enable("bird1")}), S::rest("clouds.cloud1"),
                S::rest("clouds.cloud2"), S::rest("clouds.cloud3"), S::rest("clouds.cloud4"), S::advance()},
  };
}

// Nothing here advances to another scene: the table has no advance tick and the check no advance
// step. The entry size has to be stored because the check takes 0.5 off the boat's width and
// height on every tick.
SceneDef scene3() {
  using S = Step;
  // With the marker at 700 and a boat 200 wide this gives 800. On a return after 100 ticks the
  // width has dropped to 150, so the same expression gives 775.
  const Act boat_start = place("boat", x_of("marker") + width_of("boat") / 2, y_of("marker"));
  // ox4 ends by its outer clip, whose rule stands before the one that repeats the inner clip from
  // 2. If both are on their last frame, the first rule puts the inner clip on 1 and the second no
  // longer matches; swapped, the end would still win, being the later action.
  return {
      .container = "ox_sc_3",
      .layout = aspect(height(1.03), width(1.03).y_centre()),
      .arrows = arrows(1, 4),
      .sounds = {"anim_ox_sc3_black_ox_punch", "anim_ox_sc3_boatman_sneeze", "anim_ox_sc3_brown_ox_one_footstep",
                 "anim_ox_sc3_white_ox_clouds", "anim_ox_sc3_white_ox_eating", "anim_ox_sc3_white_ox_painting",
                 "anim_ox_sc3_z_gray_ox_hit_back"},
      .rewind = {"ox1", "ox2", "ox3", "ox4.ox4_1", "boat", "clouds.cloud1", "clouds.cloud2", "clouds.cloud3"},
      .stopped = {"ox4"},
      .markers = {"marker", "marker1"},
      .enter = {boat_start, set("b_width", width_of("boat")), set("b_height", height_of("boat"))},
      .taps = {{.child = "ox1"},
               {.child = "ox2"},
               {.child = "ox3"},
               {.child = "ox4", .plays = {"ox4", "ox4.ox4_1"}},
               {.child = "boat"},
               {.child = "clouds.cloud2"},
               {.child = "clouds.cloud3"}},
      .cues = {{{"ox1"}, {17}, 1},
               {{"boat"}, {15}, 2},
               {.tested = {"ox4"}, .frames = {2}, .sound = 3, .or_when = {shows("ox2", 64)}},
               {{"clouds.cloud1", "clouds.cloud2", "clouds.cloud3"}, {2}, 4, "clouds.cloud1"},
               {{"ox3"}, {20}, 5},
               {{"ox2"}, {14, 54}, 6},
               {{"ox1"}, {38}, 7}},
      // The boat sails off shrinking; at the far line it comes back, at its
      // shrunk width's offset, and gets its entry size again.
      .check = {S::arrows(), S::cues(), move("boat", -3.5, -1.2), grow("boat", -0.5, -0.5),
                when(at_most(y_of("boat"), y_of("marker1")),
                     {boat_start, size("boat", value("b_width"), value("b_height"))}),
                S::rest("ox1"), S::rest("ox2"), S::rest("ox3"),
                when(shows_last("ox4"), {enable("ox4"), stop("ox4"), go_stop("ox4.ox4_1", 1)}),
                when(shows_last("ox4.ox4_1"), {enable("ox4.ox4_1"), go_play("ox4.ox4_1", 2)}), S::rest("boat"),
                S::rest("clouds.cloud3"), S::rest("clouds.cloud2")},
  };
}

// Scene 1 sits at index 0 because the runner looks a scene up by its number less one. The state
// list names the two values that scene 3 sets on entry and reads when the boat returns.
AnimalDef ox_table() {
  AnimalDef s{.key = "ox", .state = {"b_width", "b_height"}};
  s.scenes[0] = scene1();
  s.scenes[1] = scene2();
  s.scenes[2] = scene3();
  return s;
}

}  // namespace

ox_act::ox_act(Platform& screen) : SceneController(screen, ox_table()) {}

}  // namespace lullabo
