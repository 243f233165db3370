/*
 * Checks the tree of display objects: stacking order, parent links, lookup by path, bounds across
 * coordinate systems and clamped opacity. The trees are built by hand from sprites and box art,
 * without a stage or clock. Index 0 is the bottom of a stack, and bounds are in the coordinates of
 * the object they are asked for.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/graphic.h"

namespace lullabo {
namespace {

using test::box;

DisplayPtr named(const std::string& name, double w = 10, double h = 10) {
  DisplayPtr o = box(w, h)->instantiate();
  o->set_name(name);
  return o;
}

// Joins the names from bottom to top, so one-letter names show a whole stack as a string: "cab"
// has c lowest.
std::string order(const Container& c) {
  std::string s;
  for (int i = 0; i < c.num_children(); ++i) s += c.child_at(i)->name();
  return s;
}

TEST(DisplayTree, StackOperations) {
  Sprite s;
  auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
  s.add_child(a);
  s.add_child(b);
  s.add_child_bottom(c);
  EXPECT_EQ(order(s), "cab");
  s.add_child_at(d, 1);
  EXPECT_EQ(order(s), "cdab");
  // The index counts in the stack without the moved child: "cdab" less c is "dab", and position 3
  // there is its end.
  s.set_child_index(c.get(), 3);
  EXPECT_EQ(order(s), "dabc");
  s.set_child_index(b.get(), 99);  // clamped to the top
  EXPECT_EQ(order(s), "dacb");
  EXPECT_EQ(s.child_index(a.get()), 1);
  // The local pointer keeps the removed object alive, so it can be added again below.
  s.remove_child(a.get());
  EXPECT_EQ(order(s), "dcb");
  EXPECT_EQ(s.child_index(a.get()), -1);
  EXPECT_EQ(a->parent(), nullptr);
  s.add_child_at(a, -5);  // clamped to the bottom
  EXPECT_EQ(order(s), "adcb");
}

TEST(DisplayTree, AddingAChildTakesItOffItsOldParent) {
  Sprite one, two;
  auto a = named("a");
  one.add_child(a);
  two.add_child(a);
  EXPECT_EQ(one.num_children(), 0);
  EXPECT_EQ(a->parent(), &two);
  two.add_child(a);  // re-adding moves it to the top, once
  EXPECT_EQ(two.num_children(), 1);
}

TEST(DisplayTree, NamedChildAndDottedPath) {
  Sprite root;
  auto bird = std::make_shared<Sprite>();
  bird->set_name("bird");
  bird->add_child(named("bird_1"));
  root.add_child(bird);
  EXPECT_EQ(root.find("bird"), bird.get());
  ASSERT_NE(root.find("bird.bird_1"), nullptr);
  EXPECT_EQ(root.find("bird.bird_1")->name(), "bird_1");
  EXPECT_EQ(root.find("bird.nobody"), nullptr);
  EXPECT_EQ(root.find("bird.bird_1.deeper"), nullptr);  // a leaf has no children
}

TEST(DisplayTree, WidthAndHeightAreBoundsInParentAndSettingThemScales) {
  auto o = named("o", 40, 20);
  EXPECT_DOUBLE_EQ(o->width(), 40);
  o->set_width(100);
  EXPECT_DOUBLE_EQ(o->scale_x(), 2.5);
  EXPECT_DOUBLE_EQ(o->height(), 20);
  o->set_height(10);
  EXPECT_DOUBLE_EQ(o->scale_y(), 0.5);
  // The scaled box is 40 * 2.5 = 100 by 20 * 0.5 = 10, and a quarter turn swaps the two. The
  // comparison allows a tolerance because the rotation goes through floating-point arithmetic.
  o->set_rotation(90);
  EXPECT_NEAR(o->width(), 10, 1e-9);  // the rotated box is 10 wide and 100 tall
  EXPECT_NEAR(o->height(), 100, 1e-9);
}

TEST(DisplayTree, BoundsInAnyAncestor) {
  Sprite root;
  auto outer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  auto leaf = named("leaf", 10, 10);
  root.add_child(outer);
  outer->add_child(inner);
  inner->add_child(leaf);
  outer->set_position(100, 50);
  outer->set_scale_x(2);
  inner->set_position(5, 5);
  leaf->set_position(1, 2);

  const Rect in_inner = leaf->bounds_in(inner.get());
  EXPECT_EQ(in_inner.x, 1);
  EXPECT_EQ(in_inner.width, 10);
  // Positions add up from the leaf outwards: x is 1 + 5 = 6 inside outer, then 100 + 2 * 6 = 112
  // in the root. Only x is scaled, so y is 50 + 5 + 2 = 57.
  const Rect in_root = leaf->bounds_in(&root);
  EXPECT_DOUBLE_EQ(in_root.x, 100 + 2 * 6);
  EXPECT_DOUBLE_EQ(in_root.y, 50 + 7);
  EXPECT_DOUBLE_EQ(in_root.width, 20);
  // A container's own bounds are the union of its children.
  EXPECT_DOUBLE_EQ(outer->local_bounds().x, 6);
  // width() is measured in the parent and so includes outer's own scale of 2, unlike
  // local_bounds().
  EXPECT_DOUBLE_EQ(outer->width(), 20);
  // Bounds in an object that is not an ancestor go through the root.
  auto other = named("other", 10, 10);
  inner->add_child(other);
  other->set_position(-4, 2);
  // Both objects sit in inner, so the result is the difference of their positions: -4 - 1 = -5.
  EXPECT_DOUBLE_EQ(inner->bounds_in(leaf.get()).x, -5);
}

TEST(DisplayTree, OpacityIsClamped) {
  auto o = named("o");
  o->set_alpha(1.5);
  EXPECT_EQ(o->alpha(), 1);
  o->set_alpha(-1);
  EXPECT_EQ(o->alpha(), 0);
}

}  // namespace
}  // namespace lullabo
