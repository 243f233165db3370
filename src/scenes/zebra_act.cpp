/*
 * Describes the zebra song as three SceneDef tables, gathered by zebra_table() and run by the
 * SceneController base. Taps set named flags, and the check lists read them to choose between
 * walking, waiting, running and rewinding. In scene 2 race() supplies the steps the three runners
 * share, while the caller adds what each does as it waits. Rule order carries meaning throughout,
 * because a first_of list acts on the first rule that holds.
 */
#include "scenes/zebra_act.h"

namespace lullabo {
namespace {

// A size without direction: scene 1 moves the zebra by -kWalkStep, so its x falls by 5.
constexpr double kWalkStep = 5;   // scene 1: the walker's step per tick, in and off
// Measured from half the screen's width: on a screen 1000 wide the walker is put at x = -600 when
// its jump ends.
constexpr double kOffLeft = 100;  // scene 1: how far left of the screen the walker leaves from
constexpr double kWalkIn = 8;     // scene 2: the racers' walk to the start line
// The _para flag gives the sign: clear adds 5 to x, set takes 5 away.
constexpr double kParaDrift = 5;  // scene 2: the parachute's drift per tick

// zebra3 walks until x is below marker1, then is held on frame 2 while _tap is clear. The tap sets
// _tap and plays from frame 3; the last frame sets done and moves it left of the screen. _tap
// stays set through the walk off, since otherwise the waiting rule would hold it on frame 2 again.
// With a screen 1000 wide and a zebra 150 wide it goes from -600 to -800 in 40 steps, then both
// flags clear and it returns to marker.
SceneDef scene1() {
  using S = Step;
  const std::string z = "zebra3";
  // zebra3 has at_entry false because its handler is put on by the waiting rule, not before it has
  // walked in. The fish is hidden on entry, shown by a tap on the water, and hidden again at its
  // last frame.
  return {
      .container = "zebra_sc_1",
      .layout = fill(1.01, 1.01),
      .advance_tick = 37,
      .arrows = arrows(1, 8),
      .sounds = {"AS_zebra_sc1_1_bird_phone", "AS_zebra_sc1_2_blue_bird", "AS_zebra_sc1_3_left_zebra",
                 "AS_zebra_sc1_4_lotus", "AS_zebra_sc1_5_right_zebra", "AS_zebra_sc1_6_zebra_jump",
                 "AS_zebra_sc1_7_fish"},
      .rewind = {"zebra1", "zebra2", "zebra3", "parrot", "sparrow", "lotus1", "lotus2", "lotus3", "fish1"},
      .markers = {"marker", "marker1"},
      .enter = {clear("_tap"), clear("done"), hide("fish1")},
      .taps = {{.child = "zebra1"},
               {.child = "zebra2"},
               {.child = z, .then = {set("_tap"), detach(z), go_play(z, 3)}, .at_entry = false},
               {.child = "parrot"},
               {.child = "sparrow"},
               {.child = "lotus1"},
               {.child = "lotus2"},
               {.child = "lotus3"},
               {.child = "water", .then = {show("fish1"), play("fish1")}}},
      .cues = {{{"parrot"}, {9}, 1},
               {{"sparrow"}, {2}, 2},
               {{"zebra1"}, {16}, 3},
               {{"lotus1", "lotus2", "lotus3"}, {2}, 4, "lotus1"},
               {{z}, {13}, 6},
               {{"zebra2"}, {33}, 5},
               {{"fish1"}, {23}, 7}},
      .check = {S::arrows(), S::cues(), S::rest("zebra1"), S::rest("zebra2"),
                // It walks in to marker1 and waits there, its handler on, until tapped.
                S::first_of({when(at_least(x_of(z), x_of("marker1")), {move(z, -kWalkStep, 0)}),
                             when(is_not("_tap"), {go_stop(z, 2), attach(z)})}),
                when(shows_last(z),
                     {enable(z), set("done"), place_x(z, -screen_width() / 2 - kOffLeft), go_stop(z, 1)}),
                when(is("done"), {move(z, -kWalkStep, 0)}),
                when(at_most(x_of(z), -screen_width() / 2 - 2 * width_of(z)),
                     {clear("_tap"), clear("done"), place_x(z, x_of("marker"))}),
                S::rest("parrot"), S::rest("sparrow"), S::rest("lotus1"), S::rest("lotus2"), S::rest("lotus3"),
                when(shows_last("fish1"), {enable("fish1"), hide("fish1"), go_stop("fish1", 1)}), S::advance()},
  };
}

// One racer of scene 2: walks in to its stop marker, waits, runs off once its
// running flag is set, and starts over from its start marker past the right edge.
struct Racer {
  // fired is set by the tap on the gun, running only when zebra4 shows frame 21. Between the two
  // neither the waiting nor the running rule holds, so the racer stands still.
  std::string zebra, start, stop, fired, running;
  // Added to x per step once running is set: 10 for zebra1, 15 for the other two.
  double run;
};

// Returns two steps: one choice between walking in, waiting and running, then the start-over test.
// The waiting rules come before the running one, so they must stop holding once the gun has fired,
// or they would block the run.
std::vector<Step> race(const Racer& r, std::vector<Rule> waiting) {
  // The test is strict and the step is 8, so a racer may halt up to just under 8 past its marker:
  // from 396, with the marker at 400, it stops at 404. As the first rule it also makes a racer
  // caught short by the gun finish walking in before it runs.
  std::vector<Rule> rules{when(below(x_of(r.zebra), x_of(r.stop)), {move(r.zebra, kWalkIn, 0)})};
  rules.insert(rules.end(), waiting.begin(), waiting.end());
  rules.push_back(when(is(r.running), {move(r.zebra, r.run, 0)}));
  // Both flags are cleared together with the move back, so the racer walks in and waits for a new
  // shot. With a screen 1000 wide and a zebra 200 wide this happens at x = 1200.
  return {Step::first_of(std::move(rules)), when(at_least(x_of(r.zebra), screen_width() + width_of(r.zebra)),
                                                 {clear(r.fired), clear(r.running), go_stop(r.zebra, 1),
                                                  place_x(r.zebra, x_of(r.start) - width_of(r.zebra))})};
}

// Waiting at its marker, zebra1 puts the handlers on all four zebras, which opens the choice
// between gun and head-shake. The gun takes zebra1's handler off; the head-shake takes off all
// four and sets done1, so that the waiting rule does not pull the clip back to frame 3 while it
// plays. Its last frame clears done1 and the choice opens again.
SceneDef scene2() {
  using S = Step;
  const Racer z1{"zebra1", "marker1", "marker1_1", "_tap1", "_tap1_1", 10};
  const Racer z2{"zebra2", "marker2", "marker2_1", "_tap2", "_tap2_2", 15};
  const Racer z3{"zebra3", "marker3", "marker3_1", "_tap3", "_tap3_3", 15};
  // One list for the taps on zebra4, zebra2 and zebra3, so any of them fires for the whole field.
  // It sets only the fired flags; the running flags follow at frame 21 of zebra4.
  const std::vector<Step> gun = {set("_tap1"), set("_tap2"), set("_tap3"), play("zebra4"), detach("zebra1")};
  std::vector<Step> enter;
  for (const char* flag : {"_tap1", "_tap1_1", "_tap2", "_tap2_2", "_tap3", "_tap3_3", "_para", "done1", "_tap4"})
    enter.push_back(clear(flag));
  // The same place race() returns them to: one zebra width before the start marker.
  for (const Racer& r : {z1, z2, z3}) enter.push_back(place_x(r.zebra, x_of(r.start) - width_of(r.zebra)));
  // The two rules exclude each other by screen shape. The turning points further down use the same
  // split, so change them together.
  enter.push_back(when(narrow(), {place_at("para", "marker4")}));
  enter.push_back(when(wide(), {place_at("para", "marker4_1")}));

  // The parachute's direction is chosen before its limits are tested at the end of the list, so a
  // turn takes effect at the next check. Clearing _tap4 once zebra1 nears marker silences the
  // footstep cue, which plays only while that flag is set.
  std::vector<Step> check = {
      S::arrows(), S::cues(),
      S::first_of({when(is_not("_para"), {move("para", kParaDrift, 0)}), otherwise({move("para", -kParaDrift, 0)})}),
      when(shows_last("zebra1"), {attach("zebra1"), attach("zebra4"), clear("done1"), go_stop("zebra1", 3)}),
      when(above(x_of("zebra1"), x_of("marker") - width_of("zebra1")), {clear("_tap4")})};
  // zebra1 waits on frame 3 with the gun live, or through its head-shake with nothing to do.
  for (Step& s :
       race(z1, {when({is_not("_tap1"), is_not("done1")},
                      {attach("zebra4"), attach("zebra2"), attach("zebra3"), attach("zebra1"), go_stop("zebra1", 3)}),
                 when(is_not("_tap1"), {})}))
    check.push_back(std::move(s));
  // Until the shot, the inner walk cycle is held on its first frame; the wait begins only after
  // the walk in, so the legs move until then.
  for (Step& s : race(z2, {when(is_not("_tap2"), {go_stop("zebra2.zebra2_1", 1)})})) check.push_back(std::move(s));
  // Loops from frame 2, since frame 1 is the pose for walking in and waiting. Each round passes
  // frame 4, where the footstep cue sits.
  check.push_back(when(shows_last("zebra3"), {enable("zebra3"), go_play("zebra3", 2)}));
  for (Step& s : race(z3, {when(is_not("_tap3"), {go_stop("zebra3.zebra3_1", 1)})})) check.push_back(std::move(s));
  // At frame 21 the shot releases the runners and takes the gun's handlers off, so it cannot be
  // fired again until zebra1 waits at its marker. The inner bird loops from frame 2 until the
  // outer clip ends and stops both. On a wide screen, with marker at 900 and a parachute 200 wide,
  // the drift turns at 800 and again at 100.
  const std::vector<Step> rest = {
      S::rest("zebra4"),
      when(shows("zebra4", 21),
           {set("_tap1_1"), set("_tap2_2"), set("_tap3_3"), set("_tap4"), go_stop("zebra1", 1), go_play("zebra2", 2),
            go_play("zebra3", 2), detach("zebra4"), detach("zebra2"), detach("zebra3")}),
      S::rest("para"),
      S::rest("cloud"),
      S::rest("fruits"),
      when(shows_last("bird"), {enable("bird"), go_stop("bird", 1), go_stop("bird.bird_1", 1)}),
      when(shows_last("bird.bird_1"), {enable("bird.bird_1"), go_play("bird.bird_1", 2)}),
      when({narrow(), at_least(x_of("para"), x_of("marker4_2"))}, {set("_para")}),
      when({wide(), at_least(x_of("para"), x_of("marker") - width_of("para") / 2)}, {set("_para")}),
      when(at_most(x_of("para"), width_of("para") / 2), {clear("_para")}),
      S::advance()};
  // Added after the race steps, so running flags set at frame 21 are first read by the racers at
  // the next check.
  check.insert(check.end(), rest.begin(), rest.end());
  return {
      .container = "zebra_sc_2",
      .layout = aspect(height(1.01), width(1.01).y_centre()),
      .advance_tick = 86,
      .arrows = arrows(1, 4),
      .sounds = {"AS_zebra_sc2_1_zebra_gun", "AS_zebra_sc2_2_zebra_parachute", "AS_zebra_sc2_3_cloud",
                 "AS_zebra_sc2_4_bird", "AS_zebra_sc2_5_fruits", "AS_zebra_sc2_6_headshake", "AS_zebra_sc2_7_footstep"},
      .rewind = {"zebra1", "zebra2", "zebra3", "zebra4", "para", "cloud", "fruits", "bird.bird_1"},
      .stopped = {"bird"},
      .running = {"zebra2.zebra2_1", "zebra3.zebra3_1"},  // the walk cycles, held at their first frame while waiting
      .markers = {"marker", "marker1", "marker2", "marker3", "marker1_1", "marker2_1", "marker3_1", "marker4",
                  "marker4_1", "marker4_2"},
      .enter = std::move(enter),
      .taps = {{.child = "zebra1",
                .handler = "zebra1_sc2_fn",
                .then = {detach("zebra1"), detach("zebra4"), detach("zebra2"), detach("zebra3"), set("done1"),
                         go_play("zebra1", 3)},
                .at_entry = false},
               {.child = "zebra4", .handler = "zebra4_sc2_fn", .then = gun, .at_entry = false},
               {.child = "zebra2", .handler = "zebra4_sc2_fn", .then = gun, .at_entry = false},
               {.child = "zebra3", .handler = "zebra4_sc2_fn", .then = gun, .at_entry = false},
               {.child = "para"},
               {.child = "cloud"},
               {.child = "fruits"},
               {.child = "cover", .plays = {"fruits"}},
               {.child = "bird", .plays = {"bird", "bird.bird_1"}}},
      .cues = {{{"zebra4"}, {16}, 1},
               {{"para"}, {12}, 2},
               {{"cloud"}, {2}, 3},
               {{"bird"}, {2}, 4},
               {{"fruits"}, {26, 32, 34, 40, 47}, 5},
               {{"zebra1"}, {4, 16, 25, 34, 43, 52}, 6},
               {.tested = {"zebra3"}, .frames = {4}, .sound = 7, .only_if = {is("_tap4")}}},
      .check = std::move(check),
  };
}

// zebra3 stands still while _tap3 is set, from its tap to its last frame, whereas zebra4 keeps
// moving through its own clip. Each starts over one width past the far marker: zebra3 at marker
// plus its width, zebra4 at marker1 minus its width.
SceneDef scene3() {
  using S = Step;
  // The wheels are separate clips deep inside the car, so the tap must start them and the check
  // must stop them along with it.
  const std::string w1 = "car.car_1.car_2.wheel1", w2 = "car.car_1.car_2.wheel2";
  // The car halts at frame 60 and at its last frame, and only then gets its handler back. The
  // second drive goes to 61 to step past the frame on which the check halts it. The cue frames 2
  // and 62 give each drive its sound.
  return {
      .container = "zebra_sc_3",
      .layout = aspect(height(1.03), width(1.01)),
      .arrows = arrows(1, 4),
      .sounds = {"AS_zebra_sc3_1_car", "AS_zebra_sc3_2_eating_zebra", "AS_zebra_sc3_3_mixer_grinder",
                 "AS_zebra_sc3_4_purple_zebra_skate_fall", "AS_zebra_sc3_5_red_zebra_skate_jump", "AS_zebra_sc3_6_sun",
                 "AS_zebra_sc3_7_cloud"},
      .rewind = {"zebra1", "zebra2", "zebra3", "zebra4", "car.car_1", "sun", "cloud"},
      .stopped = {"car", w1, w2},
      .markers = {"marker", "marker1"},
      .enter = {clear("_tap3"), place_at("zebra3", "marker1"), place_at("zebra4", "marker")},
      .taps = {{.child = "zebra1"},
               {.child = "zebra2"},
               {.child = "zebra3", .then = {set("_tap3"), play("zebra3")}},
               {.child = "zebra4"},
               // Two drives, one per tap: from frame 60 the second, from anywhere else on from there.
               {.child = "car",
                .then = {detach("car"),
                         S::first_of({when(shows("car", 60), {go_play("car", 61)}), otherwise({play("car")})}),
                         play(w1), play(w2), play("car.car_1")}},
               {.child = "sun"},
               {.child = "cloud"}},
      .cues = {{{"car"}, {2, 62}, 1},
               {{"zebra2"}, {35}, 2},
               {{"zebra1"}, {19}, 3},
               {{"zebra3"}, {12}, 4},
               {{"zebra4"}, {13}, 5},
               {{"sun"}, {2}, 6},
               {{"cloud"}, {2}, 7}},
      .check = {S::arrows(), S::cues(), when(is_not("_tap3"), {move("zebra3", 5, 0.5)}), move("zebra4", -5, 0.3),
                when(at_least(x_of("zebra3"), x_of("marker") + width_of("zebra3")),
                     {place("zebra3", x_of("marker1") - width_of("zebra3"), y_of("marker1"))}),
                when(at_most(x_of("zebra4"), x_of("marker1") - width_of("zebra4")), {place_at("zebra4", "marker")}),
                S::rest("zebra1"), S::rest("zebra2"),
                when(shows_last("zebra3"), {enable("zebra3"), clear("_tap3"), go_stop("zebra3", 1)}), S::rest("zebra4"),
                S::rest("cloud"), S::rest("sun"),
                when(shows("car", {60, kLastFrame}), {enable("car"), stop("car"), stop(w1), stop(w2), attach("car")}),
                when(shows_last("car.car_1"), {enable("car.car_1"), go_stop("car.car_1", 1)})},
  };
}

// One state list serves all three scenes. _tap3 means the gun's shot in scene 2 and the skater's
// tap in scene 3, so both clear it on entry.
AnimalDef zebra_table() {
  AnimalDef z{
      .key = "zebra",
      .state = {"_tap", "done", "done1", "_tap1", "_tap1_1", "_tap2", "_tap2_2", "_tap3", "_tap3_3", "_tap4", "_para"}};
  z.scenes[0] = scene1();
  z.scenes[1] = scene2();
  z.scenes[2] = scene3();
  return z;
}

}  // namespace

zebra_act::zebra_act(Platform& screen) : SceneController(screen, zebra_table()) {}

}  // namespace lullabo
