#include "scenes/kangaroo_act.h"

namespace lullabo {
namespace {

using S = Step;

// A kangaroo group: the outer clip runs by itself around its tap clip, and the
// inner clip inside that runs by itself too; `saved` keeps the inner frame.
struct Group {
  std::string outer, tap, inner, saved;
};

Group group(const std::string& outer, const std::string& tap, const std::string& inner, std::string saved) {
  return {outer, outer + "." + tap, outer + "." + tap + "." + inner, std::move(saved)};
}

// Halts the group: the outer clip stops where it is while the tap clip plays.
TapDef halt(const Group& g) {
  return {.child = g.outer, .then = {stop(g.outer), play(g.tap), set(g.saved, frame_of(g.inner)), detach(g.outer)}};
}

// At the tap clip's last frame the outer clip plays on and the inner clip
// takes up the frame at which it was halted.
Rule resume(const Group& g) {
  return when(shows_last(g.tap),
              {enable(g.tap), play(g.outer), go_stop(g.tap, 1), go_play(g.inner, value(g.saved)), attach(g.outer)});
}

Act from_marker(const std::string& mover) { return place_x(mover, x_of("marker2") + width_of(mover)); }

// Birds fly at this speed per tick, faster in the pass in which they were tapped; the car drives at the slow one.
constexpr double kSlow = 5, kFast = 12;

Step fly(const std::string& bird, const std::string& flag) {
  return S::first_of({when(is(flag), {move(bird, -kFast, 0)}), otherwise({move(bird, -kSlow, 0)})});
}

SceneDef scene1() {
  const Group k1 = group("kangaroo1_2", "kangaroo1_1", "kangaroo1", "jump");
  const Group k2 = group("kangaroo2_2", "kangaroo2_1", "kangaroo2", "jump1");
  return {
      .container = "kangaroo_scene_1",
      .layout = aspect(height(1.02).x_half_times(1.09), width(1.03)),
      .advance_tick = 49,
      .arrows = arrows(1, 4),
      .sounds = {"anim_kangaroo_sc1_1_sleeping kangaroo", "anim_kangaroo_sc1_2_middle kangaroo laugh",
                 "anim_kangaroo_sc1_2_middle kangaroo spit", "anim_kangaroo_sc1_3_falling  kangaroo",
                 "anim_kangaroo_sc1_4_eating  kangaroo", "anim_kangaroo_sc1_5_fish", "anim_kangaroo_sc1_6_aligator",
                 "anim_kangaroo_sc1_7_tractor", "anim_kangaroo_sc1_8_bird"},
      .rewind = {k1.tap, k2.tap, "kangaroo3", "kangaroo4", "crocodile", "car", "fish1", "fish2"},
      .running = {k1.outer, k2.outer, k1.inner, k2.inner, "birds1", "birds2"},
      .markers = {"marker2"},
      .enter = {from_marker("car"), from_marker("birds1"), from_marker("birds2"), hide("fish1"), hide("fish2")},
      .taps = {halt(k1),
               halt(k2),
               {.child = "kangaroo3", .then = {detach("crocodile"), play("kangaroo3")}},
               {.child = "kangaroo4"},
               {.child = "crocodile"},
               {.child = "car"},
               // The container has no tap reaction, so giving it to the bank leaves every child tappable.
               {.child = "birds1", .then = {set("birds1_tap"), sound(kWholeScene, 9)}},
               {.child = "birds2", .then = {set("birds2_tap"), sound(kWholeScene, 9)}},
               {.child = "water", .then = {show("fish1"), show("fish2"), play("fish1"), play("fish2")}}},
      .cues = {{{"kangaroo4"}, {5}, 1},
               {{"kangaroo3"}, {71}, 2},
               {{"kangaroo3"}, {32}, 3},
               {{k2.tap}, {22}, 4},
               {{k1.tap}, {11}, 5},
               {{"fish1"}, {25}, 6},
               {{"crocodile"}, {6}, 7},
               {{"car"}, {2}, 8}},
      .check = {S::cues(), fly("birds1", "birds1_tap"), fly("birds2", "birds2_tap"), move("car", -kSlow, 0),
                // Only the first bird's pass brings both back.
                when(below(x_of("birds1"), -width_of("birds1")),
                     {clear("birds1_tap"), clear("birds2_tap"), from_marker("birds1"), from_marker("birds2")}),
                when(below(x_of("car"), -width_of("car")), {from_marker("car")}), S::rest("car"), S::arrows(),
                resume(k1), resume(k2),
                // Frames 1 to 56 are its own animation, 58 on the one the crocodile starts.
                when(shows("kangaroo3", {57, kLastFrame}),
                     {enable("kangaroo3"), attach("crocodile"), go_stop("kangaroo3", 1)}),
                when(shows("crocodile", 8), {go_play("kangaroo3", 58)}), S::rest("kangaroo4"), S::rest("crocodile"),
                when(shows_last("fish1"),
                     {enable("fish1"), hide("fish1"), hide("fish2"), go_stop("fish1", 1), go_stop("fish2", 1)}),
                S::advance()},
  };
}

SceneDef scene2() {
  const Group k4 = group("kangaroo4_2", "kangaroo4_1", "kangaroo4", "jump");
  const std::vector<Step> fish = {show("fish1"), show("fish2"), play("fish2"), play("fish1")};
  return {
      .container = "kangaroo_scene_2",
      .layout = aspect(height(1.01).x_half_times(1.15), width(1.05)),
      .advance_tick = 99,
      .arrows = arrows(1, 7),
      // Sounds 1 and 13 are never played; they keep the others' places.
      .sounds = {"anim_kangaroo_sc2_1_ ball", "anim_kangaroo_sc2_1_ ballroll", "anim_kangaroo_sc2_1_ golfstick",
                 "anim_kangaroo_sc2_2_boxing hit back", "anim_kangaroo_sc2_2_boxing kangaroo",
                 "anim_kangaroo_sc2_2_push away kangaroo", "anim_kangaroo_sc2_3_kangaroo goggles",
                 "anim_kangaroo_sc2_4_baby kangaroo", "anim_kangaroo_sc2_5_falling kangaroo",
                 "anim_kangaroo_sc2_6_banner", "anim_kangaroo_sc2_7_fish", "anim_kangaroo_sc2_8_lotus",
                 "anim_kangaroo_sc2_9_fish2"},
      .rewind = {"kangaroo1", "kangaroo2", "kangaroo3", "lotus", k4.tap, "kangaroo5", "board", "fish2", "fish1"},
      .running = {k4.outer, k4.inner},
      .enter = {hide("fish1"), hide("fish2")},
      .taps = {{.child = "kangaroo1"},
               {.child = "kangaroo2"},
               {.child = "kangaroo3"},
               {.child = k4.outer,
                .then = {play(k4.tap), stop(k4.outer), set(k4.saved, frame_of(k4.inner)), detach(k4.outer)}},
               {.child = "kangaroo5"},
               {.child = "board"},
               {.child = "lotus"},
               {.child = "water", .handler = "sc2_fish_fn", .then = fish},
               {.child = "fish2", .handler = "sc2_fish_fn", .then = fish}},
      .cues = {{{"kangaroo2"}, {40}, 2},
               {{"kangaroo2"}, {20}, 3},
               {{"kangaroo1"}, {24}, 4},
               {{"kangaroo1"}, {6}, 5},
               {{"kangaroo1"}, {43}, 6},
               {{"kangaroo3"}, {14}, 7},
               {{"kangaroo5"}, {5}, 8},
               {{k4.tap}, {21}, 9},
               {{"board"}, {2}, 10},
               {{"fish1"}, {21}, 11},
               {{"lotus"}, {2}, 12},
               {{"fish2"}, {19}, 11}},
      .check = {S::arrows(), S::cues(), S::rest("kangaroo1"), S::rest("kangaroo2"), S::rest("kangaroo3"), resume(k4),
                S::rest("kangaroo5"), S::rest("board"),
                when(shows_last("fish1"), {enable("fish1"), hide("fish1"), go_stop("fish1", 1)}),
                when(shows_last("fish2"), {hide("fish2"), enable("fish2"), go_stop("fish2", 1)}), S::rest("lotus"),
                S::advance()},
  };
}

constexpr const char* kPair = "kangaroo3_tap";
constexpr const char* kLoop3 = "kangaroo3_2.kangaroo3_1";
constexpr const char* kLoop4 = "kangaroo4_2.kangaroo4_1";
constexpr const char* kMother = "kangaroo2_2.kangaroo2";

// A ball player's hit is over: both back at rest, both loops in step again.
Rule hit_over(const std::string& player) {
  return when(shows_last(player), {enable(player), go_stop(player, 1), go_play(kLoop3, 1), go_play(kLoop4, 1),
                                   attach("kangaroo3_2"), attach("kangaroo4_2")});
}

SceneDef scene3() {
  return {
      .container = "kangaroo_scene_3",
      .layout = aspect(height(1.009).x_half_times(1.01), width(1.01)),
      .arrows = arrows(1, 6),
      // Sound 5 is never played; it keeps the others' places.
      .sounds = {"anim_kangaroo_sc3_1_standing kangaroo", "anim_kangaroo_sc3_2_sitting kangaroo",
                 "anim_kangaroo_sc3_3_flying toucan", "anim_kangaroo_sc3_4_phone toucan",
                 "anim_kangaroo_sc3_5_playing ball kangaroo", "anim_kangaroo_sc3_6_binocularbaby",
                 "anim_kangaroo_sc3_7_hurtball", "anim_kangaroo_sc3_8_fish"},
      .rewind = {"kangaroo1", kMother, "kangaroo3_2", "kangaroo4_2", "parrot1", "parrot2", "fish1"},
      .running = {"kangaroo2_2", kLoop3, kLoop4},
      .enter = {hide("fish1")},
      .taps = {{.child = "kangaroo1"},
               {.child = "kangaroo2_2", .then = {detach("parrot1"), play(kMother)}},
               {.child = "parrot1", .then = {play("parrot1"), go_play(kMother, 58)}},
               {.child = "parrot2"},
               {.child = "kangaroo3_2", .then = {arm(kPair)}},
               {.child = "kangaroo4_2", .then = {arm(kPair)}},
               {.child = "water", .then = {show("fish1"), play("fish1")}}},
      .cues = {{{"kangaroo1"}, {2}, 1},
               {{kMother}, {72}, 2},
               {{"parrot1"}, {4, 20, 30}, 3},
               {{"parrot2"}, {14, 30}, 4},
               {{kMother}, {2}, 6},
               {{"kangaroo3_2", "kangaroo4_2"}, {21}, 7, "kangaroo3_2"},
               {{"fish1"}, {21}, 8}},
      .check = {S::arrows(), S::cues(),
                when(shows_last("fish1"), {enable("fish1"), hide("fish1"), go_stop("fish1", 1)}), S::rest("kangaroo1"),
                // Frames 1 to 56 are its own animation, 58 on the one the toucan starts.
                when(shows(kMother, {57, kLastFrame}), {enable(kMother), attach("parrot1"), go_stop(kMother, 1)}),
                hit_over("kangaroo3_2"), hit_over("kangaroo4_2"), S::rest("parrot1"), S::rest("parrot2")},
      // Armed by a tap on either player: the first of the two catches turns into a hit.
      .watchers = {{kPair,
                    {when(shows(kLoop3, 25), {detach("kangaroo3_2"), detach("kangaroo4_2"), go_play("kangaroo3_2", 11),
                                              go_stop(kLoop4, 40), disarm(kPair)}),
                     when(shows(kLoop4, 65), {detach("kangaroo3_2"), detach("kangaroo4_2"), go_play("kangaroo4_2", 12),
                                              go_stop(kLoop3, 85), disarm(kPair)})}}},
  };
}

AnimalDef kangaroo_table() {
  AnimalDef k{.key = "kangaroo", .state = {"birds1_tap", "birds2_tap", "jump", "jump1"}};
  k.scenes[0] = scene1();
  k.scenes[1] = scene2();
  k.scenes[2] = scene3();
  return k;
}

}  // namespace

kangaroo_act::kangaroo_act(Platform& screen) : SceneController(screen, kangaroo_table()) {}

}  // namespace lullabo
