/*
 * Checks how a clip steps through its frames and what each step does to the children its timeline
 * places. Frames change through the goto calls or through advance, which takes a tick number that
 * the tests count up from 1. After each move the tests look children up by name or index and
 * compare identity, pose or order. No stage or event loop takes part, so nothing moves between
 * calls.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

namespace lullabo {
namespace {

using test::boxed_clip;
using test::clip_symbol;
using test::make_clip;
using test::place;

TEST(Clip, FramesNumberFromOneAndJumpsAreClamped) {
  auto c = make_clip(boxed_clip(5));
  EXPECT_EQ(c->current_frame(), 1);
  EXPECT_EQ(c->total_frames(), 5);
  EXPECT_TRUE(c->is_playing());
  c->goto_and_stop(4);
  EXPECT_EQ(c->current_frame(), 4);
  EXPECT_FALSE(c->is_playing());
  // A jump sets the playing state as well as the frame. In this five-frame clip 9 is clamped to 5,
  // and 0 below is clamped to 1.
  c->goto_and_play(9);
  EXPECT_EQ(c->current_frame(), 5);
  EXPECT_TRUE(c->is_playing());
  c->goto_and_stop(0);
  EXPECT_EQ(c->current_frame(), 1);
}

TEST(Clip, PlayingClipWrapsFromLastFrameToFirst) {
  auto c = make_clip(boxed_clip(3));
  std::vector<int> seen;
  for (std::uint64_t t = 1; t <= 4; ++t) {
    // The clip starts on frame 1, so the first advance already shows 2 and the third wraps to 1.
    c->advance(t);
    seen.push_back(c->current_frame());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
  c->stop();
  c->advance(5);
  EXPECT_EQ(c->current_frame(), 2);
}

TEST(Clip, ChildOnConsecutiveFramesKeepsIdentityAndState) {
  // "walker" lives on frames 1-3, is gone on 4, comes back on 5-6.
  Placement walker = place("walker", boxed_clip(10), 1, 3);
  // Frame 4 lies in neither span, which is what ends the first walker; the second span brings its
  // own key.
  walker.spans.push_back({5, 6, {{5, {}, true}}});
  auto c = make_clip(clip_symbol(6, {walker}));

  DisplayObject* first = c->child_by_name("walker");
  ASSERT_NE(first, nullptr);
  static_cast<Clip*>(first)->goto_and_stop(7);  // state the timeline must keep
  c->goto_and_stop(3);
  EXPECT_EQ(c->child_by_name("walker"), first);
  EXPECT_EQ(static_cast<Clip*>(first)->current_frame(), 7);
  // From here on `first` must not be dereferenced: the test holds only a raw pointer. The fresh
  // child is therefore recognised by its frame, 1 instead of 7.
  c->goto_and_stop(4);
  EXPECT_EQ(c->child_by_name("walker"), nullptr);
  c->goto_and_stop(5);
  auto* again = static_cast<Clip*>(c->child_by_name("walker"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->current_frame(), 1);  // made afresh
}

TEST(Clip, KeyframesInterpolateLinearlyOrHold) {
  Placement p = place("mover", test::box(10, 10), 1, 9);
  // The last field of a key says whether the pose moves towards the next key. Frame 3 is halfway
  // from 1 to 5, so x is 50 and alpha 0.5. Key 5 has false, so frame 7 stays at 100 where
  // interpolation would give 50.
  p.spans[0].keys = {{1, {.x = 0, .alpha = 0}, true}, {5, {.x = 100, .alpha = 1}, false}, {9, {.x = 0}, true}};
  auto c = make_clip(clip_symbol(9, {p}));
  DisplayObject* mover = c->child_by_name("mover");
  c->goto_and_stop(3);
  EXPECT_DOUBLE_EQ(mover->x(), 50);
  EXPECT_DOUBLE_EQ(mover->alpha(), 0.5);
  c->goto_and_stop(7);  // keyframe 5 holds its pose
  EXPECT_DOUBLE_EQ(mover->x(), 100);
  c->goto_and_stop(9);
  EXPECT_DOUBLE_EQ(mover->x(), 0);
}

TEST(Clip, CodeThatMovesAChildTakesItOverFromTheTimeline) {
  Placement p = place("mover", test::box(10, 10), 1, 3);
  p.spans[0].keys = {{1, {.x = 0}, true}, {3, {.x = 30}, true}};
  auto c = make_clip(clip_symbol(3, {p}));
  DisplayObject* mover = c->child_by_name("mover");
  // Without the takeover, the key on frame 3 would put x back to 30.
  mover->set_x(500);
  c->goto_and_stop(3);
  EXPECT_EQ(mover->x(), 500);
}

TEST(Clip, ChildrenPlayByThemselvesOrWait) {
  Placement runner = place("runner", boxed_clip(4), 1, 1);
  Placement waiter = place("waiter", boxed_clip(4), 1, 1);
  waiter.plays = false;
  auto c = make_clip(clip_symbol(1, {runner, waiter}));
  c->advance(1);
  EXPECT_EQ(static_cast<Clip*>(c->child_by_name("runner"))->current_frame(), 2);
  EXPECT_EQ(static_cast<Clip*>(c->child_by_name("waiter"))->current_frame(), 1);
}

TEST(Clip, ChildMadeDuringATickFirstShowsFrameOne) {
  // The child appears on frame 2 of its parent; on that tick it shows its frame 1.
  auto c = make_clip(clip_symbol(3, {place("late", boxed_clip(5), 2, 3)}));
  // The parent reaches frame 2 and makes the child in this tick. Advancing the new child in the
  // same tick would skip its first frame.
  c->advance(1);
  auto* late = static_cast<Clip*>(c->child_by_name("late"));
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->current_frame(), 1);
  c->advance(2);
  EXPECT_EQ(late->current_frame(), 2);
}

TEST(Clip, TimelineChildrenKeepPlacementOrderBelowChildrenAddedByCode) {
  // Depth follows the order in the placement list, not the order of appearance: "back" is listed
  // first but appears later.
  auto c = make_clip(clip_symbol(2, {place("back", test::box(1, 1), 2, 2), place("front", test::box(1, 1), 1, 2)}));
  auto extra = test::box(1, 1)->instantiate();
  extra->set_name("extra");
  c->add_child(extra);
  c->goto_and_stop(2);  // "back" appears below "front" and below the code's child
  ASSERT_EQ(c->num_children(), 3);
  EXPECT_EQ(c->child_at(0)->name(), "back");
  EXPECT_EQ(c->child_at(1)->name(), "front");
  EXPECT_EQ(c->child_at(2)->name(), "extra");
}

TEST(Clip, ChildTakenOffByCodeStaysOffForTheRestOfItsSpan) {
  Placement p = place("gone", test::box(1, 1), 1, 2);
  p.spans.push_back({4, 4, {{4, {}, true}}});
  auto c = make_clip(clip_symbol(4, {p}));
  // The first span covers frames 1-2, so the jump to 2 must not make the child again. Frame 4
  // starts a new span, which does.
  c->remove_child(c->child_by_name("gone"));
  c->goto_and_stop(2);
  EXPECT_EQ(c->child_by_name("gone"), nullptr);
  c->goto_and_stop(4);
  EXPECT_NE(c->child_by_name("gone"), nullptr);
}

}  // namespace
}  // namespace lullabo
