/*
 * Describes the wolf song as data: three functions each build one SceneDef with its layout,
 * sounds, taps, cues and check list, and wolf_table() puts them in slots 0 to 2 for the
 * SceneController base to run. Taps start clips, and the check lists then watch frames and
 * positions to stop clips, start partners and send walkers back. What must be remembered between a
 * tap and a later check goes in the named values color, init_jump, wolfX and wolfY, which only
 * scene 1 uses. The order inside a list matters, since later steps read positions and values that
 * earlier ones changed.
 */
#include "scenes/wolf_act.h"

namespace lullabo {
namespace {

// Where scene 1's walker lands, from where its leap began.
constexpr double kLandDx = -280;
// Added to the stored start of the leap, like kLandDx: a leap begun at (500, 300) is placed at
// (220, 342) when the clip shows its last frame.
constexpr double kLandDy = 42;
// wolf1's second song starts here; its first ends at kFirstSongEnd.
constexpr int kSecondSong = 54;
// The check in scene 1 sends wolf1 back to frame 1 here, so the first song does not run on towards
// frame 54. The cue frames 14 and 66 give one sound in each song; keep them inside their own
// halves if these bounds move.
constexpr int kFirstSongEnd = 44;
// wolf_tug's second contest starts here; its first ends at kFirstTugEnd.
constexpr int kSecondTug = 47;
// The contests adjoin, so without the stop at this frame the first would run straight into the
// second. The cue frames 8 and 51 fall one in each.
constexpr int kFirstTugEnd = 46;

// color picks wolf1's song. It is 1 on entry; a tap makes it 2 and plays from frame 1, and the
// stop at frame 44 leaves it at 2. The next tap makes it 3, which is not 2, so the clip goes to
// frame 54, and its last frame sets color back to 1. The walker wolf5 moves by (-5, 1) until x
// reaches marker1, leaps there, and starts a new pass once x is at or below minus its own width.
SceneDef scene1() {
  using S = Step;
  // Used on entry and again at the end of a pass, so both begin at the same point, one walker
  // width beyond marker.
  const Act start_pass = place("wolf5", x_of("marker") + width_of("wolf5"), y_of("marker"));
  // The start is stored because the move step goes on changing the walker's position; the landing
  // is worked out from these two values, not from where the walker is at the last frame.
  const std::vector<Act> leap = {set("wolfX", x_of("wolf5")), set("wolfY", y_of("wolf5")), play("wolf5")};
  std::vector<Act> auto_leap = leap;
  // Without this flag the test against marker1 would hold again on later checks and store a new
  // start in mid-leap. A tapped leap leaves the flag clear, so the same pass can still leap at
  // marker1. The flag is cleared when the next pass begins.
  auto_leap.push_back(set("init_jump"));
  // A cue's sound number counts from 1 through .sounds and is not the number in the sound's name:
  // the sun's cue says 9, though its sound is named sc1_8. Inserting a sound therefore shifts the
  // cues after it. A tap on wolf3 plays wolf2, whose frame 27 starts wolf3; the last frame of
  // wolf3 then rewinds both.
  return {
      .container = "wolf_sc_1",
      .layout = aspect(height(1.05), width(1.01)),
      .advance_tick = 48,
      .arrows = arrows(1, 7),
      .sounds = {"anime_wolf_sc1_1_rockwolf", "anime_wolf_sc1_2_tucanleft", "anime_wolf_sc1_3_tucanright",
                 "anime_wolf_sc1_4_stickwolf", "anime_wolf_sc1_5_mushroomsplash", "anime_wolf_sc1_5_mushroomwolf",
                 "anime_wolf_sc1_6_walkingwolf", "anime_wolf_sc1_7_fish", "anime_wolf_sc1_8_sun"},
      .rewind = {"crow1", "crow2.crow2_1", "wolf1", "wolf2", "wolf3", "wolf4", "wolf5", "sun", "fish"},
      .stopped = {"crow2"},
      .markers = {"marker", "marker1"},
      .enter = {clear("init_jump"), set("color", 1), start_pass, hide("fish")},
      .taps = {{.child = "crow1"},
               {.child = "crow2", .plays = {"crow2", "crow2.crow2_1"}},
               {.child = "wolf1",
                .then = {detach("wolf1"), add("color", 1),
                         Step::first_of({when(equals(value("color"), 2), {play("wolf1")}),
                                         otherwise({go_play("wolf1", kSecondSong)})})}},
               {.child = "wolf2"},
               {.child = "wolf3", .plays = {"wolf2"}},
               {.child = "wolf4"},
               {.child = "wolf5", .then = std::vector<Step>(leap.begin(), leap.end())},
               {.child = "sun"},
               {.child = "water", .then = {show("fish"), play("fish")}}},
      .cues = {{{"wolf1"}, {14, 66}, 1},
               {{"crow1"}, {9}, 2},
               {{"crow2"}, {2}, 3},
               {{"wolf2"}, {15}, 4},
               {{"wolf4"}, {80}, 5},
               {{"wolf4"}, {6}, 6},
               {{"wolf5"}, {7}, 7},
               {{"fish"}, {17}, 8},
               {{"sun"}, {2}, 9}},
      .check = {S::arrows(), S::cues(), move("wolf5", -5, 1),
                when({is_not("init_jump"), at_most(x_of("wolf5"), x_of("marker1"))}, auto_leap),
                when(shows_last("wolf5"),
                     {place("wolf5", value("wolfX") + kLandDx, value("wolfY") + kLandDy), go_stop("wolf5", 1)}),
                when(at_most(x_of("wolf5"), -width_of("wolf5")), {start_pass, clear("init_jump")}),
                when(shows_last("fish"), {enable("fish"), hide("fish"), go_stop("fish", 1)}), S::rest("crow1"),
                when(shows_last("crow2"), {enable("crow2"), stop("crow2"), go_stop("crow2.crow2_1", 1)}),
                when(shows("wolf1", kFirstSongEnd), {attach("wolf1"), go_stop("wolf1", 1)}),
                when(shows_last("wolf1"), {enable("wolf1"), attach("wolf1"), set("color", 1), go_stop("wolf1", 1)}),
                when(shows("wolf2", 27), {play("wolf3")}),
                when(shows_last("wolf3"), {enable("wolf3"), go_stop("wolf3", 1), go_stop("wolf2", 1)}),
                S::rest("wolf4"), S::rest("sun"), S::advance()},
  };
}

// wolf4 and wolf5 drift by themselves and go back to their markers by different tests. wolf4 goes
// by x: with a screen 1000 wide and wolf4 100 wide, the limit is -700. wolf5 goes by y: with a
// height of 600 and wolf5 150 high, it is 400. A tap on wolf2 starts wolf3 first; frame 30 of
// wolf3 starts wolf2, and the last frame of wolf2 rewinds both.
SceneDef scene2() {
  using S = Step;
  return {
      .container = "wolf_sc_2",
      .layout = fill(1.01, 1.01),
      .advance_tick = 90,
      .arrows = arrows(1, 4),
      .sounds = {"anime_wolf_sc2_1_howlingwolf", "anime_wolf_sc2_2_moon", "anime_wolf_sc2_3_cloud",
                 "anime_wolf_sc2_4_tricyclewolf", "anime_wolf_sc2_5_motherwolf", "anime_wolf_sc2_6_cryingbaby",
                 "anime_wolf_sc2_7_wolfspittingwater", "anime_wolf_sc2_8_bird"},
      .rewind = {"wolf1", "wolf2", "wolf3", "wolf4", "wolf5", "moon", "clouds", "bird.bird_1"},
      .stopped = {"bird"},
      .markers = {"marker", "marker1", "marker1_1"},
      .enter = {place_at("wolf4", "marker"), place_at("wolf5", "marker1")},
      .taps = {{.child = "wolf1"},
               {.child = "wolf2", .plays = {"wolf3"}},
               {.child = "wolf3"},
               {.child = "wolf4"},
               {.child = "wolf5"},
               {.child = "moon"},
               {.child = "bird", .plays = {"bird", "bird.bird_1"}},
               {.child = "clouds"}},
      .cues = {{{"wolf1"}, {11}, 1},
               {{"moon"}, {6}, 2},
               {{"clouds"}, {2}, 3},
               {{"wolf4"}, {15}, 4},
               {{"wolf2"}, {17}, 5},
               {{"wolf3"}, {25}, 6},
               {{"wolf5"}, {28}, 7},
               {{"bird"}, {2}, 8}},
      // The start-over lines compare the screen's pixels with the container's units, as they always have.
      .check = {S::arrows(), S::cues(), move("wolf4", -5, 1.5), move("wolf5", -1.4, 1.1),
                S::wrap(at_most(x_of("wolf4"), -screen_width() / 2 - 2 * width_of("wolf4")), "wolf4", Cond::Side::kLeft,
                        {place_at("wolf4", "marker")}),
                when(at_least(y_of("wolf5"), screen_height() / 2 + height_of("wolf5") / 1.5),
                     {place_at("wolf5", "marker1")}),
                S::rest("wolf1"),
                when(shows_last("wolf2"), {enable("wolf2"), go_stop("wolf2", 1), go_stop("wolf3", 1)}),
                when(shows("wolf3", 30), {play("wolf2")}), S::rest("wolf4"), S::rest("wolf5"), S::rest("moon"),
                when(shows_last("bird"), {enable("bird"), stop("bird"), go_stop("bird.bird_1", 1)}), S::rest("clouds"),
                S::advance()},
  };
}

// Either cover's tap takes the handlers off both before wolf_tug starts, so a second tap cannot
// restart a contest under way. The check puts both back at frame 46 or at the last frame, and
// leaves the clip on frame 1, from which cover1's plain play begins.
SceneDef scene3() {
  using S = Step;
  // Shared by the taps on wolf5 and snow, so touching either one starts both.
  const std::vector<Step> snowfall = {play("snow"), play("wolf5")};
  // The inner clip has the same name in all four trees, so the path is built from the outer one:
  // "tree3" plays "tree3.tree1_1".
  auto tree = [](const char* t) { return TapDef{.child = t, .plays = {std::string(t) + ".tree1_1"}}; };
  return {
      .container = "wolf_sc_3",
      .layout = fill(1.01, 1.01),
      .arrows = arrows(1, 7),
      .sounds = {"anime_wolf_sc3_1_bbqwolfgulp", "anime_wolf_sc3_2_stickwolf", "anime_wolf_sc3_4_snowman",
                 "anime_wolf_sc3_5_snowfallwolf", "anime_wolf_sc3_5_wolfaftersnowfall", "anime_wolf_sc3_6_windowwolf",
                 "anime_wolf_sc3_7_trees"},
      .rewind = {"wolf1", "wolf2", "wolf5", "wolf_tug", "snow_man", "snow", "tree1.tree1_1", "tree2.tree1_1",
                 "tree3.tree1_1", "tree4.tree1_1"},
      .markers = {"marker"},
      .enter = {play("wolf6"), place_at("wolf6", "marker")},
      .taps = {{.child = "wolf1"},
               {.child = "wolf2"},
               {.child = "wolf5", .then = snowfall},
               {.child = "snow", .then = snowfall},
               {.child = "wolf6"},
               {.child = "snow_man"},
               tree("tree1"),
               tree("tree2"),
               tree("tree3"),
               tree("tree4"),
               {.child = "cover1", .then = {detach("cover2"), detach("cover1"), play("wolf_tug")}},
               {.child = "cover2", .then = {detach("cover2"), detach("cover1"), go_play("wolf_tug", kSecondTug)}}},
      .cues = {{{"wolf2"}, {38, 45, 55}, 1},
               {{"wolf_tug"}, {8, 51}, 2},
               {{"snow_man"}, {18}, 3},
               {{"snow"}, {2}, 4},
               {{"wolf5"}, {63, 83}, 5},
               {{"wolf1"}, {22}, 6},
               {{"tree1.tree1_1", "tree2.tree1_1", "tree3.tree1_1", "tree4.tree1_1"}, {2}, 7, "tree1.tree1_1"}},
      .check = {S::arrows(), S::cues(), move("wolf6", -5, 0.5), S::rest("wolf1"), S::rest("wolf2"),
                when(shows("wolf_tug", {kFirstTugEnd, kLastFrame}),
                     {enable("wolf_tug"), attach("cover2"), attach("cover1"), go_stop("wolf_tug", 1)}),
                S::rest("wolf5"),
                S::wrap(at_most(x_of("wolf6"), -screen_width() / 2 - width_of("wolf6")), "wolf6", Cond::Side::kLeft,
                        {place_at("wolf6", "marker")}),
                S::rest("snow"), S::rest("snow_man"), S::rest("tree1.tree1_1"), S::rest("tree2.tree1_1"),
                S::rest("tree3.tree1_1"), S::rest("tree4.tree1_1")},
  };
}

// The four state names belong to scene 1's rules; the other two scenes set and read none of them.
AnimalDef wolf_table() {
  AnimalDef w{.key = "wolf", .state = {"color", "init_jump", "wolfX", "wolfY"}};
  w.scenes[0] = scene1();
  w.scenes[1] = scene2();
  w.scenes[2] = scene3();
  return w;
}

}  // namespace

wolf_act::wolf_act(Platform& screen) : SceneController(screen, wolf_table()) {}

}  // namespace lullabo
