// What `tap NAME` finds on the stage, and where it taps.
#include "platform/host/find_by_name.h"

#include <gtest/gtest.h>

#include "../platform/fixtures.h"
#include "platform/graphic.h"

namespace lullabo {
namespace {

// The art is a child of the named clip, so a hit may land on something inside the clip rather than
// on the clip itself. The hole is a part of the box where nothing is drawn.
DisplayPtr named_box(const std::string& name, Rect r, Rect hole = {}, const std::string& symbol = "") {
  auto clip = std::make_shared<Clip>();
  clip->set_name(name);
  clip->set_symbol_name(symbol);
  clip->add_child(std::make_shared<Graphic>(std::make_shared<test::BoxArt>(r, hole)));
  return clip;
}

class FindByNameTest : public ::testing::Test, protected test::StageFixture {};

TEST_F(FindByNameTest, MatchesInstanceNameTrailingPathOrSymbolAndPrefersTheTopmost) {
  // The cast holds because named_box makes a Clip and only returns it as a plain display object.
  auto scene = std::static_pointer_cast<Clip>(named_box("scene_2", Rect::from(0, 0, 10, 10)));
  auto below = named_box("monkey", Rect::from(100, 100, 50, 50), {}, "Monkey");
  auto above = named_box("monkey", Rect::from(400, 100, 50, 50), {}, "Monkey");
  // Both boxes share an instance name and a symbol name; the one added later lies on top and must
  // win.
  scene->add_child(below);
  scene->add_child(above);
  stage.root().add_child(scene);
  // A dotted name must match whole parts, parent included: scene_2.monkey is found, other.monkey
  // is not, and neither is onkey, a mere piece of a name.
  const std::pair<std::string, DisplayObject*> cases[] = {
      {"monkey", above.get()},  {"scene_2.monkey", above.get()}, {"Monkey", above.get()},
      {"scene_2", scene.get()}, {"other.monkey", nullptr},       {"onkey", nullptr},
  };
  for (const auto& [name, expected] : cases) {
    const auto found = find_by_name(stage, name);
    EXPECT_EQ(found ? found->object : nullptr, expected) << name;
  }
  // A hidden object is passed over in favour of the next match below it; once that one takes no
  // mouse input either, nothing is found.
  above->set_visible(false);
  EXPECT_EQ(find_by_name(stage, "monkey")->object, below.get());
  below->set_mouse_enabled(false);
  EXPECT_FALSE(find_by_name(stage, "monkey"));
}

TEST_F(FindByNameTest, TapsTheCentreOrTheNearestPointWhereTheObjectIsDrawn) {
  auto solid = named_box("solid", Rect::from(0, 0, 100, 100));
  // The ring's centre, (250, 50), falls in its hole, which spans 220 to 280 across and 20 to 80
  // down, so the tap must move to the drawn border.
  auto ring = named_box("ring", Rect::from(200, 0, 100, 100), Rect::from(220, 20, 60, 60));
  stage.root().add_child(solid);
  stage.root().add_child(ring);
  const auto s = find_by_name(stage, "solid");
  ASSERT_TRUE(s->point);
  EXPECT_DOUBLE_EQ(s->point->x, 50);
  EXPECT_DOUBLE_EQ(s->point->y, 50);
  const auto r = find_by_name(stage, "ring");
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->point);
  EXPECT_TRUE(ring->as_container()->contains(stage.hit_at(*r->point)));
}

// The stage is 1024x768: a finger reaches only what lies on it.
TEST_F(FindByNameTest, TapsOnlyWithinTheScreenAndGivesNoPointForWhatLiesBeyondIt) {
  struct Case {
    const char* name;
    Rect box;
    bool reachable;
  };
  // The right_edge box spans 1000 to 1100, so its centre at 1050 is off the stage, but a strip 24
  // pixels wide can still be tapped.
  const Case cases[] = {
      {"right_edge", Rect::from(1000, 300, 100, 100), true},     // its centre is off the screen
      {"top_edge", Rect::from(300, -90, 100, 100), true},        // 10 pixels of it show
      {"beyond_right", Rect::from(1024, 300, 100, 100), false},  // begins where the screen ends
      {"above", Rect::from(300, -400, 100, 100), false},        {"far_left", Rect::from(-5000, 300, 100, 100), false},
  };
  // All the boxes share the stage, but the two that show on it don't overlap there, so neither can
  // take the other's tap.
  for (const Case& c : cases) stage.root().add_child(named_box(c.name, c.box));
  for (const Case& c : cases) {
    const auto found = find_by_name(stage, c.name);
    // An object out of reach is still found; only its point is empty, which tells it apart from a
    // name that matches nothing.
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(bool(found->point), c.reachable) << c.name;
    if (!found->point) continue;
    const Point p = *found->point;
    EXPECT_TRUE(Rect::from(0, 0, 1024, 768).contains(p)) << c.name << " " << p.x << "," << p.y;
    EXPECT_TRUE(found->object->as_container()->contains(stage.hit_at(p))) << c.name;
  }
}

}  // namespace
}  // namespace lullabo
