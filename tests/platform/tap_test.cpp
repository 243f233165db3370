/*
 * Builds small trees of rectangular art on a virtual stage, presses and releases at chosen points,
 * and compares who took the tap with who should have. Handlers added by the fixture append their
 * object's name to one log, so it shows both who reacted and in what order. An object added to the
 * root later lies above those added before, so the order of the add_child calls is part of each
 * case. The last tests widen small objects by a minimum touch size.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/graphic.h"

namespace lullabo {
namespace {

using test::BoxArt;

// The art sits in a Graphic inside the named clip, so name and handlers belong to the parent of
// what is drawn. A point in `hole` is within the bounds but not covered.
DisplayPtr art_clip(const std::string& name, Rect r, Rect hole = {}) {
  auto clip = std::make_shared<Clip>();
  clip->set_name(name);
  clip->add_child(std::make_shared<Graphic>(std::make_shared<BoxArt>(r, hole)));
  return clip;
}

class TapTest : public ::testing::Test, protected test::StageFixture {
 protected:
  std::vector<std::string> log;
  // The name comes from the event's target, which is the object whose handler runs: a parent
  // reacting to a tap on its child logs its own name.
  void listen(DisplayObject& o) {
    o.on_tap("log", [this](const TapEvent& e) { log.push_back(e.target.name()); });
  }
};

// The squares overlap from 50 to 100, so (60, 60) is on both, while (10, 10) is on the lower one
// alone.
TEST_F(TapTest, TopmostObjectTakesTheTap) {
  auto below = art_clip("below", Rect::from(0, 0, 100, 100));
  auto above = art_clip("above", Rect::from(50, 50, 100, 100));
  stage.root().add_child(below);
  stage.root().add_child(above);
  listen(*below);
  listen(*above);
  tap({60, 60});
  tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"above", "below"}));
}

TEST_F(TapTest, CoveringObjectWithoutHandlerBlocksTheTap) {
  auto below = art_clip("below", Rect::from(0, 0, 100, 100));
  auto cover = art_clip("cover", Rect::from(0, 0, 100, 100));
  stage.root().add_child(below);
  stage.root().add_child(cover);
  listen(*below);
  tap({10, 10});
  EXPECT_TRUE(log.empty());
}

// The hole spans 25 to 75 both ways: (50, 50) falls through it and (5, 5) hits the rim.
TEST_F(TapTest, HitTestUsesDrawnPixelsNotBounds) {
  auto below = art_clip("below", Rect::from(0, 0, 100, 100));
  auto ring = art_clip("ring", Rect::from(0, 0, 100, 100), Rect::from(25, 25, 50, 50));
  stage.root().add_child(below);
  stage.root().add_child(ring);
  listen(*below);
  listen(*ring);
  tap({50, 50});  // through the hole
  tap({5, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"below", "ring"}));
}

TEST_F(TapTest, InvisibleObjectsTakeNoTaps) {
  auto below = art_clip("below", Rect::from(0, 0, 100, 100));
  auto hidden = art_clip("hidden", Rect::from(0, 0, 100, 100));
  stage.root().add_child(below);
  stage.root().add_child(hidden);
  listen(*below);
  listen(*hidden);
  hidden->set_visible(false);
  tap({10, 10});
  EXPECT_EQ(log, (std::vector<std::string>{"below"}));
}

TEST_F(TapTest, NotTappableParentKeepsItsTappableChild) {
  auto parent = art_clip("parent", Rect::from(0, 0, 100, 100));
  auto child = art_clip("child", Rect::from(0, 0, 20, 20));
  parent->as_container()->add_child(child);
  stage.root().add_child(parent);
  listen(*parent);
  listen(*child);
  parent->set_mouse_enabled(false);
  tap({10, 10});  // the child reacts; the parent does not
  tap({50, 50});  // the parent's own drawing: nothing
  EXPECT_EQ(log, (std::vector<std::string>{"child"}));
  parent->set_mouse_enabled(true);
  tap({10, 10});  // a tap on a child is also a tap on its tappable parent
  // The log still holds the first "child"; the new tap adds "child" and then "parent", the inner
  // object first.
  EXPECT_EQ(log, (std::vector<std::string>{"child", "child", "parent"}));
}

TEST_F(TapTest, PressAndReleaseMustLandOnTheSameObjectWithTheFirstFinger) {
  auto a = art_clip("a", Rect::from(0, 0, 50, 50));
  auto b = art_clip("b", Rect::from(60, 0, 50, 50));
  stage.root().add_child(a);
  stage.root().add_child(b);
  listen(*a);
  listen(*b);
  stage.press({10, 10});
  // x = 70 is on b, which spans 60 to 110, so neither object saw both press and release.
  stage.release({70, 10});
  // A whole tap on a, but with pointer 1 instead of the default one.
  stage.press({10, 10}, 1);
  stage.release({10, 10}, 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(TapTest, MaskBoundsLimitWhereAnObjectTakesTaps) {
  auto masked = art_clip("masked", Rect::from(0, 0, 100, 100));
  auto mask = art_clip("mask", Rect::from(0, 0, 30, 30));
  stage.root().add_child(masked);
  stage.root().add_child(mask);
  masked->set_mask(mask);
  listen(*masked);
  // The mask has a handler too, yet at (10, 10) the masked object alone is logged: a mask takes no
  // taps itself.
  listen(*mask);
  tap({10, 10});
  tap({50, 50});  // outside the mask: nothing drawn there
  EXPECT_EQ(log, (std::vector<std::string>{"masked"}));
}

TEST_F(TapTest, OnlyTheMasksShapeLetsTapsThrough) {
  // A mask with a hole in its middle, and one turned an eighth round its
  // corner (a diamond from (0, 0) to (0, 85)); a tap reaches the masked object
  // where the mask draws, and passes on to what lies behind elsewhere.
  struct Case {
    const char* what;
    Rect hole;
    double rotation;
    Point at;
    bool reaches;
  };
  // The 60 px square turned by 45 degrees has corners near (0, 0), (42, 42), (0, 85) and (-42,
  // 42). At y = 10 it is just 20 px wide, from -10 to 10, so (-35, 10) is within its bounds but
  // off the shape.
  const Case cases[] = {
      {"on the ring", Rect::from(20, 20, 20, 20), 0, {10, 30}, true},
      {"in the hole, inside the mask's bounds", Rect::from(20, 20, 20, 20), 0, {30, 30}, false},
      {"in the diamond", {}, 45, {0, 42}, true},
      {"inside the diamond's bounds, beside it", {}, 45, {-35, 10}, false},
  };
  for (const Case& c : cases) {
    log.clear();
    // The objects of the case before would otherwise stay under the new ones and could take the
    // tap.
    stage.root().remove_all_children();
    auto behind = art_clip("behind", Rect::from(-100, -100, 200, 200));
    auto masked = art_clip("masked", Rect::from(-100, -100, 200, 200));
    auto mask = art_clip("mask", Rect::from(0, 0, 60, 60), c.hole);
    mask->set_rotation(c.rotation);
    for (const DisplayPtr& o : {behind, masked, mask}) stage.root().add_child(o);
    masked->set_mask(mask);
    listen(*behind);
    listen(*masked);
    tap(c.at);
    EXPECT_EQ(log, (std::vector<std::string>{c.reaches ? "masked" : "behind"})) << c.what;
  }
}

// Both calls of listen use the key "log", so the second must not add another handler.
TEST_F(TapTest, AddingAHandlerTwiceUnderOneKeyRunsItOnce) {
  auto a = art_clip("a", Rect::from(0, 0, 50, 50));
  stage.root().add_child(a);
  listen(*a);
  listen(*a);
  tap({10, 10});
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TapTest, HandlerMayTakeItsObjectOffTheScreen) {
  auto a = art_clip("a", Rect::from(0, 0, 50, 50));
  stage.root().add_child(a);
  // A raw pointer, because a shared one held by the object's own handler would keep the object
  // alive for good.
  DisplayObject* raw = a.get();
  a->on_tap("remove", [this, raw](const TapEvent&) { stage.root().remove_child(raw); });
  // From here the stage holds the object, so the handler removes it while that object's tap is
  // still being handled.
  a.reset();
  tap({10, 10});
  EXPECT_EQ(stage.root().num_children(), 0);
}

// Small fingers: a 20 px button at (100, 100) with a 48 px touch area, over a
// tappable backdrop, with a drawn but not tappable cover in some cases.
struct TouchAreaCase {
  const char* what;
  Point at;
  bool cover_over_button;   // a non-tappable panel drawn above the button around it
  bool tappable_neighbour;  // a tappable object drawn right of the button, above the backdrop
  const char* expected;     // who takes the tap ("" for nobody)
};

class TouchAreaTest : public TapTest, public ::testing::WithParamInterface<TouchAreaCase> {};

TEST_P(TouchAreaTest, SmallControlsTakeTapsNearThem) {
  const TouchAreaCase& c = GetParam();
  // 48 px about the button's centre (110, 110) reaches from 86 to 134 both ways, so 87 is inside
  // and 85 is outside.
  stage.set_min_touch_size(48);
  auto backdrop = art_clip("backdrop", Rect::from(0, 0, 300, 300));
  backdrop->set_mouse_enabled(false);  // drawn, not tappable: the scene's painting
  stage.root().add_child(backdrop);
  if (c.tappable_neighbour) {
    auto neighbour = art_clip("neighbour", Rect::from(121, 90, 60, 40));
    listen(*neighbour);
    stage.root().add_child(neighbour);
  }
  auto button = art_clip("button", Rect::from(100, 100, 20, 20));
  listen(*button);
  stage.root().add_child(button);
  if (c.cover_over_button) stage.root().add_child(art_clip("cover", Rect::from(0, 0, 300, 300)));
  tap(c.at);
  // An empty expected name stands for an empty log, not for a log with one empty name.
  EXPECT_EQ(log, c.expected[0] ? std::vector<std::string>{c.expected} : std::vector<std::string>{}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchAreaTest,
    ::testing::Values(
        TouchAreaCase{"on the button", {110, 110}, false, false, "button"},
        TouchAreaCase{"13 px left of it, inside 48 px about its centre", {87, 110}, false, false, "button"},
        TouchAreaCase{"15 px above it, outside", {110, 85}, false, false, ""},
        TouchAreaCase{"near it under a cover", {87, 110}, true, false, ""},
        TouchAreaCase{"near it on a tappable neighbour, which keeps its taps", {125, 110}, false, true, "neighbour"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// At 100 px the ring is larger than 48 px and gets no extra area: neither its hole nor the point 2
// px beyond its right edge reacts.
TEST_F(TapTest, ObjectsAsBigAsTheTouchAreaTakeTapsOnlyWhereDrawn) {
  stage.set_min_touch_size(48);
  auto ring = art_clip("ring", Rect::from(0, 0, 100, 100), Rect::from(25, 25, 50, 50));
  listen(*ring);
  stage.root().add_child(ring);
  tap({50, 50});
  tap({102, 50});
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace lullabo
