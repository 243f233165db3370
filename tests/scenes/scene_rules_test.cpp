// The scene-rule vocabulary on a tiny stand-in scene: each case gives a
// scene's entry and frame-check rows, sets the clips up, runs one tick and
// looks at what the rows did. Then the two ways a handler could reach the
// wrong scene or a controller that is gone.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace lullabo {
namespace {

using test::FixtureChild;

// Drives a real controller through small scenes made of rows, and reads the result from the clips
// and from the controller's named state. In the table-driven part each case passes through the
// same path: load the scene with its entry rows, let the case disturb the clips, run one tick,
// then compare. The tests after the table build their scenes directly, because they need taps, a
// second load or the controller's destruction. Rows run in the order they are listed, and many
// cases depend on an earlier row's effect.
const std::string kContainers[3] = {"sc1", "sc2", "sc3"};
// Only the first scene has children. None of them plays by itself, so a clip that moves was
// started by a row or a tap. The numbers are frame count, playing, x and y; each child is 80 x 80,
// which the position cases count on.
const std::vector<FixtureChild> kChildren[3] = {
    {{"a", 10, false, 100, 100}, {"b", 10, false, 400, 100}, {"marker", 1, false, 600, 300}}, {}, {}};

// Holds the controller and the scene root separately, so a test can drop or reload one and still
// look at the other. The harness is the base class, so it is destroyed after the controller that
// uses its platform.
struct Fixture : test::SceneHarness {
  std::unique_ptr<SceneController> c;
  std::shared_ptr<Clip> root;

  // Fills in what every scene here shares, so a case gives only its rows; a container or sound
  // list passed in is overwritten. The screen size is set before the load because the layout
  // depends on it.
  void start(SceneDef scene, Point screen = {1024, 768}) {
    device.area = screen;
    // The key stays "gorilla" because that is the song the scene harness has a length and lyrics
    // for. Rows may use the three state names f, n and w, which start at 0.
    AnimalDef def{.key = "gorilla", .state = {"f", "n", "w"}};
    scene.container = "sc1";
    scene.sounds = {"s1", "s2"};
    def.scenes[0] = std::move(scene);
    def.scenes[1].container = "sc2";
    def.scenes[2].container = "sc3";
    c = std::make_unique<SceneController>(platform, def);
    // Both sounds last 500 ms, which the sound case below relies on to know when its clip is
    // tappable again.
    sound_lengths(*c, 500);
    root = test::root_of(kContainers, kChildren);
    stage.root().add_child_bottom(root);
    c->animalLoad(root, "gorilla");
  }
  // Looks under the current root, so after a test replaces `root` this and clip() give the new
  // scene's objects.
  Container* scene() { return root->child_at(0)->as_container(); }
  Clip* clip(const std::string& name) { return static_cast<Clip*>(scene()->find(name)); }
};

// One row of the table. Cases use designated initializers, which must follow the order of these
// fields, so a field moved here means reordering the cases. `before` may be left empty; `expect`
// is called unconditionally and must be given.
struct RuleCase {
  const char* name;
  std::vector<Step> enter, check;
  std::function<void(Fixture&)> before;  // after entry, before the tick
  std::function<void(Fixture&)> expect;  // after the tick
  Point screen{1024, 768};
};

class SceneRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SceneRules, RowsDoWhatTheySay) {
  const RuleCase& rc = GetParam();
  Fixture f;
  // The row for b exists but is not attached at entry, so b starts without a handler and the
  // attach case can show the difference.
  SceneDef scene{.enter = rc.enter, .taps = {{.child = "b", .at_entry = false}}, .check = rc.check};
  // The watcher is only defined here. Until a case arms it, n changes by that case's own rows
  // alone.
  scene.watchers = {{"count", {add("n", 1)}}};
  f.start(std::move(scene), rc.screen);
  if (rc.before) rc.before(f);
  f.run_tick();
  rc.expect(f);
}

const RuleCase kRuleCases[] = {
    {.name = "ShowsAFrameAndAJumpTakesEffectAtOnce",
     .check = {when(shows("a", 5), {go_play("b", 3)}), when(shows("b", 3), {set("f")})},
     .before = [](Fixture& f) { f.clip("a")->goto_and_stop(5); },
     .expect =
         [](Fixture& f) {
           // Still 3 at the end of the tick, although b is playing: the jump made by a row is not
           // followed by another step in the same tick.
           EXPECT_EQ(f.clip("b")->current_frame(), 3);
           EXPECT_TRUE(f.clip("b")->is_playing());
           EXPECT_EQ(f.c->state("f"), 1);  // the next row saw frame 3
         }},
    {.name = "LastFrameOrAnotherInOneList",
     .check = {when(shows("a", {7, kLastFrame}), {go_stop("a", 1), hide("b")})},
     .before = [](Fixture& f) { f.clip("a")->goto_and_stop(10); },
     .expect =
         [](Fixture& f) {
           // Frame 10 is not 7 but is the last of a's 10 frames, so one match in the list is
           // enough.
           EXPECT_EQ(f.clip("a")->current_frame(), 1);
           EXPECT_FALSE(f.clip("b")->visible());
         }},
    {.name = "FirstOfRunsTheFirstRuleThatHolds",
     .check = {Step::first_of(
         {when(frame_from("a", 5), {set("f")}), when(frame_below("a", 2), {set("f", 2)}), otherwise({add("n", 2)})})},
     .before = [](Fixture& f) { f.clip("a")->goto_and_stop(4); },
     .expect =
         [](Fixture& f) {
           // Frame 4 is neither 5 or later nor below 2, so both rules are passed over and only the
           // last one adds 2.
           EXPECT_EQ(f.c->state("f"), 0);
           EXPECT_EQ(f.c->state("n"), 2);
         }},
    {.name = "FlagsGateRulesAndEveryConditionMustHold",
     .enter = {set("f")},
     .check = {when(is("f"), {move("a", 10, -5)}), when({is("f"), is_not("n")}, {add("n", 3)}),
               when({is("f"), is("n"), equals(value("n"), 4)}, {clear("f")})},
     .expect =
         [](Fixture& f) {
           EXPECT_EQ(f.clip("a")->x(), 110);
           EXPECT_EQ(f.clip("a")->y(), 95);
           // n is 0 when the second row runs and 3 when the third does; 3 is not 4, so that row
           // leaves f set.
           EXPECT_EQ(f.c->state("n"), 3);
           EXPECT_EQ(f.c->state("f"), 1);
         }},
    {.name = "PositionPastALineOfMarkersAndOwnSize",
     .enter = {place_x("a", x_of("marker") + width_of("a") / 2)},
     .check = {when(at_least(x_of("a"), x_of("marker") + 0.5 * width_of("a")), {place_at("b", "marker")}),
               when(below(x_of("a"), x_of("marker")), {set("f")})},
     .expect =
         [](Fixture& f) {
           // 600 + 80 / 2 = 640, exactly on the line at_least tests, so equality counts as
           // reached. The same 640 is not below 600, so f stays 0.
           EXPECT_EQ(f.clip("a")->x(), 640);
           EXPECT_EQ(f.clip("b")->x(), 600);
           EXPECT_EQ(f.clip("b")->y(), 300);
           EXPECT_EQ(f.c->state("f"), 0);
         }},
    {.name = "NarrowScreenTakesTheNarrowCase",
     .check = {when(narrow(), {set("f", 1)}), when(wide(), {set("f", 2)})},
     .expect = [](Fixture& f) { EXPECT_EQ(f.c->state("f"), 1); }},
    {.name = "WideScreenTakesTheWideCase",
     .check = {when(narrow(), {set("f", 1)}), when(wide(), {set("f", 2)})},
     .expect = [](Fixture& f) { EXPECT_EQ(f.c->state("f"), 2); },
     .screen = {1280, 800}},
    // A walker's start over: at its own line, and beyond 16:10 also once it is
    // wholly past the screen's edge; 16:10 itself waits for the line.
    {.name = "WalkerPastTheEdgeOfAPhoneScreenStartsOver",
     .check = {Step::wrap(at_least(x_of("a"), 5000), "a", Cond::Side::kRight, {set("f")})},
     .before = [](Fixture& f) { f.clip("a")->set_x(3000); },
     .expect = [](Fixture& f) { EXPECT_EQ(f.c->state("f"), 1); },
     .screen = {2340, 1080}},
    {.name = "WalkerPastTheEdgeAt16x10WaitsForItsLine",
     .check = {Step::wrap(at_least(x_of("a"), 5000), "a", Cond::Side::kRight, {set("f")})},
     .before = [](Fixture& f) { f.clip("a")->set_x(3000); },
     .expect = [](Fixture& f) { EXPECT_EQ(f.c->state("f"), 0); },
     .screen = {1280, 800}},
    {.name = "WalkerAt16x10StartsOverAtItsLine",
     .check = {Step::wrap(at_least(x_of("a"), 5000), "a", Cond::Side::kRight, {set("f")})},
     .before = [](Fixture& f) { f.clip("a")->set_x(5000); },
     .expect = [](Fixture& f) { EXPECT_EQ(f.c->state("f"), 1); },
     .screen = {1280, 800}},
    {.name = "WalkerStillPartlyOnAPhoneScreenWalksOn",
     .check = {Step::wrap(at_most(x_of("a"), -5000), "a", Cond::Side::kLeft, {set("f")}),
               Step::wrap(at_most(y_of("a"), -5000), "a", Cond::Side::kTop, {add("n", 1)})},
     .before =
         [](Fixture& f) {
           // Puts the 80 x 80 clip at -40, -40, across the left and top edges but not wholly past
           // either. Its own lines at -5000 are far away, so neither wrap may run.
           f.clip("a")->set_x(-f.clip("a")->width() / 2), f.clip("a")->set_y(-f.clip("a")->height() / 2);
         },
     .expect =
         [](Fixture& f) {
           EXPECT_EQ(f.c->state("f"), 0);
           EXPECT_EQ(f.c->state("n"), 0);
         },
     .screen = {2340, 1080}},
    {.name = "ScreenSizeInAnExpression",
     .check = {place_x("a", -screen_width() / 2 - 100), place_y("a", screen_height() - 8)},
     .expect =
         [](Fixture& f) {
           // On the default 1024 x 768 screen: -1024 / 2 - 100 = -612, and 768 - 8 = 760.
           EXPECT_EQ(f.clip("a")->x(), -612);
           EXPECT_EQ(f.clip("a")->y(), 760);
         }},
    {.name = "SavedSizeFrameAndPositionComeBack",
     .enter = {set("w", width_of("a")), set("n", x_of("a")), grow("a", -30, -30), place_x("a", 0)},
     .check = {size("a", value("w"), value("w")), place_x("a", value("n") - 280), set("f", frame_of("b"))},
     .before = [](Fixture& f) { f.clip("b")->goto_and_stop(6); },
     .expect =
         [](Fixture& f) {
           // The entry rows save the width 80 and x 100 before changing them; saved after, the
           // changed values would come back instead.
           EXPECT_EQ(f.clip("a")->width(), 80);
           EXPECT_EQ(f.clip("a")->x(), 100 - 280);
           EXPECT_EQ(f.c->state("f"), 6);
         }},
    {.name = "AttachAndDetachATapRowsHandler",
     .check = {attach("b")},
     .before = [](Fixture& f) { EXPECT_FALSE(f.clip("b")->has_tap_handler()); },
     .expect =
         [](Fixture& f) {
           // The handler's name is made from the container and the child, sc1 and b.
           EXPECT_TRUE(f.clip("b")->has_tap_handler("sc1_b_fn"));
           f.tap(f.centre_of(*f.clip("b")));
           EXPECT_TRUE(f.clip("b")->is_playing());
         }},
    {.name = "SoundFromTheBankMakesItsClipNotTappableUntilItEnds",
     .check = {when(is_not("f"), {sound("a", 2), set("f")})},
     .expect =
         [](Fixture& f) {
           // Sound numbers count from 1, so 2 is "s2". The flag f keeps the row from sounding
           // again on later ticks, and 600 ms is enough for the 500 ms sound to end.
           EXPECT_EQ(f.plays_of(SoundClass_Final::sound_path("s2")), 1);
           EXPECT_FALSE(f.clip("a")->mouse_enabled());
           f.run_ms(600);
           EXPECT_TRUE(f.clip("a")->mouse_enabled());
         }},
    {.name = "ShowStopEnable",
     .enter = {hide("b")},
     .check = {show("b"), play("a"), stop("b"), enable("a")},
     .before = [](Fixture& f) { f.clip("a")->set_mouse_enabled(false); },
     .expect =
         [](Fixture& f) {
           EXPECT_TRUE(f.clip("b")->visible());
           EXPECT_TRUE(f.clip("a")->is_playing());
           EXPECT_TRUE(f.clip("a")->mouse_enabled());
         }},
    {.name = "AWatcherRunsOnEveryTickWhileArmed",
     .check = {when(is_not("f"), {arm("count"), arm("count"), set("f")}),
               when(equals(value("n"), 3), {disarm("count")})},
     .expect =
         [](Fixture& f) {
           // n goes 1, 2, 3 over these ticks. If the second arm added a second run, n would rise
           // by two a tick, miss 3 and never be disarmed.
           f.run_ticks(5);
           EXPECT_EQ(f.c->state("n"), 3);  // armed once; it first ran on the tick after; disarmed at 3
         }},
    {.name = "MaskGoesOnAClip",
     .check = {mask("a", "b")},
     .expect = [](Fixture& f) { EXPECT_EQ(f.clip("a")->mask(), f.clip("b")); }},
};

// The case's name becomes part of the test's name, so it must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Vocabulary, SceneRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneRulesEntry, MarkersAreHiddenAndEntryRowsRunBeforeTheClipsAreRewound) {
  Fixture f;
  f.start({.rewind = {"a"}, .markers = {"marker"}, .enter = {go_play("a", 4), set("n", frame_of("a"))}});
  EXPECT_FALSE(f.scene()->find("marker")->visible());
  // n holds 4, the frame the first entry row jumped to, while a is back on frame 1: the rewind
  // came after both rows.
  EXPECT_EQ(f.c->state("n"), 4);
  EXPECT_EQ(f.clip("a")->current_frame(), 1);
}

TEST(SceneRulesTaps, TapRowPlaysThenRunsItsSteps) {
  Fixture f;
  f.start(
      {.taps = {{.child = "a", .plays = {"b"}, .then = {detach("a"), set("f")}},
                {.child = "b", .then = {Step::first_of({when(is("f"), {go_play("b", 5)}), otherwise({play("b")})})}}}});
  f.tap(f.centre_of(*f.clip("a")));
  EXPECT_TRUE(f.clip("b")->is_playing());
  EXPECT_FALSE(f.clip("a")->is_playing());  // `then` replaces the default
  // The row took its own handler off while that handler was running.
  EXPECT_FALSE(f.clip("a")->has_tap_handler());
  f.tap(f.centre_of(*f.clip("b")));
  // The first tap set f, so b's row now takes its first rule; with f clear it would only play on.
  EXPECT_EQ(f.clip("b")->current_frame(), 5);
}

// A tap handler left on a scene after its song was left, and the song bound
// again on a fresh scene file, acts on its own scene's clips only.
TEST(SceneRulesTaps, AHandlerActsOnTheSceneItWasAttachedIn) {
  Fixture f;
  f.start({.taps = {{.child = "a", .then = {go_play("b", 3), set("f")}}}});
  // Keeps the old scene alive, since f.root is about to be replaced.
  const std::shared_ptr<Clip> old_root = f.root;
  f.c->remove_AllStuff();
  f.root = test::root_of(kContainers, kChildren);
  f.stage.root().add_child(f.root);  // the new scene over the old one
  f.c->animalLoad(f.root, "gorilla");
  // Both scenes have their clips at the same places, so the old one must be on top for the tap to
  // reach its a.
  f.stage.root().set_child_index(old_root.get(), f.stage.root().num_children() - 1);  // the old one back on top
  Clip* old_a = static_cast<Clip*>(old_root->child_at(0)->as_container()->find("a"));
  Clip* old_b = static_cast<Clip*>(old_root->child_at(0)->as_container()->find("b"));
  f.tap(f.centre_of(*old_a));
  EXPECT_EQ(old_b->current_frame(), 3);
  EXPECT_TRUE(old_b->is_playing());
  // The controller is now bound to the new scene, yet its b has not moved: the handler did not
  // look b up through the controller's current root.
  EXPECT_EQ(f.clip("b")->current_frame(), 1);
  EXPECT_FALSE(f.clip("b")->is_playing());
}

// An animal's class holds nothing the stage calls back into: a controller
// destroyed with a watcher armed leaves nothing behind that runs.
TEST(SceneRulesLifetime, DestroyedControllerLeavesNoWatcherAndNoLiveHandler) {
  Fixture f;
  int watched = 0, tapped = 0;
  f.start({.taps = {{.child = "a", .then = {arm("count"), Step::own("count taps", [&](Container&) { ++tapped; })}}},
           .watchers = {{"count", {Step::own("count ticks", [&](Container&) { ++watched; })}}}});
  // The tap arms the watcher between ticks, so the very next tick runs it once.
  f.tap(f.centre_of(*f.clip("a")));
  f.run_tick();
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(tapped, 1);
  // Destroyed without remove_AllStuff() and with the watcher still armed, so the destructor alone
  // has to end both paths. The clips live on through f.root.
  f.c.reset();
  f.run_ticks(3);
  f.tap(f.centre_of(*f.clip("a")));  // the handler is still on the clip
  EXPECT_EQ(watched, 1);
  EXPECT_EQ(tapped, 1);
}

}  // namespace
}  // namespace lullabo
