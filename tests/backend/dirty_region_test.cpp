// What a frame must draw again over the one before: the cells whose quads
// (which, where, in what order) differ, old places and new, and nothing else.
#include "platform/sdl/dirty_region.h"

#include <gtest/gtest.h>

#include "quad_fixtures.h"

namespace lullabo {
namespace {

// Feeds successive frames of quads to a DirtyRegion and checks which cells come back for
// redrawing. Each update is compared with the frame the same region saw before, so the order of
// calls matters: one update sets the baseline and the next gives the answer. Expected results are
// written as areas in whole cells, which keeps them independent of how the region joins cells into
// rectangles. The screen is 10 by 8 cells, so a full redraw is 80 cells.
constexpr int kCell = DirtyRegion::kCellSide;
const Rect kScreen = Rect::from(0, 0, 10 * kCell, 8 * kCell);

using test::area;
using test::quad_at;

// One single rectangle must hold all of r; a cell covered by two halves would count as not inside.
bool inside(const Rect& r, const std::vector<Rect>& rects) {
  for (const Rect& o : rects)
    if (o.x <= r.x && o.y <= r.y && o.right() >= r.right() && o.bottom() >= r.bottom()) return true;
  return false;
}

TEST(DirtyRegion, RedrawsTheCellsWhoseQuadsChanged) {
  const FrameQuad sky = quad_at(0, 0, kScreen.width, kScreen.height, 1);
  const FrameQuad bird = quad_at(2 * kCell + 4, 2 * kCell + 4, 20, 20, 2);  // within one cell
  const FrameQuad moved = quad_at(6 * kCell + 4, 2 * kCell + 4, 20, 20, 2);
  const FrameQuad cloud = quad_at(2 * kCell + 8, 2 * kCell + 8, 10, 10, 3);  // over the bird, same cell
  FrameQuad faded = bird;
  faded.color.a = 128;
  FrameQuad clipped = bird;
  clipped.clip = Rect::from(0, 0, 2 * kCell + 10, kScreen.height);
  struct Case {
    const char* what;
    std::vector<FrameQuad> before, after;
    double cells;              // how many cells are drawn again
    std::vector<Rect> within;  // what must be among them
  };
  const Rect bird_cell = Rect::from(2 * kCell, 2 * kCell, kCell, kCell);
  const Rect moved_cell = Rect::from(6 * kCell, 2 * kCell, kCell, kCell);
  const Case cases[] = {
      {"nothing changed", {sky, bird}, {sky, bird}, 0, {}},
      {"a move: the old place and the new", {sky, bird}, {sky, moved}, 2, {bird_cell, moved_cell}},
      {"a fade", {sky, bird}, {sky, faded}, 1, {bird_cell}},
      {"a new clip", {sky, bird}, {sky, clipped}, 1, {bird_cell}},
      {"two quads trade places in the order", {sky, bird, cloud}, {sky, cloud, bird}, 1, {bird_cell}},
      {"a quad gone", {sky, bird}, {sky}, 1, {bird_cell}},
      {"another texture in the same place",
       {sky, bird},
       {sky, quad_at(2 * kCell + 4, 2 * kCell + 4, 20, 20, 9)},
       1,
       {bird_cell}},
  };
  for (const Case& c : cases) {
    DirtyRegion region;
    EXPECT_EQ(area(region.update(c.before, kScreen)), kScreen.width * kScreen.height) << c.what << ": first frame";
    const std::vector<Rect> again = region.update(c.after, kScreen);
    EXPECT_EQ(area(again), c.cells * kCell * kCell) << c.what;
    for (const Rect& r : c.within) EXPECT_TRUE(inside(r, again)) << c.what;
  }
}

TEST(DirtyRegion, AnEdgeOnACellBorderReachesIntoTheNextCell) {
  DirtyRegion region;
  const FrameQuad sky = quad_at(0, 0, kScreen.width, kScreen.height, 1);
  region.update({sky}, kScreen);
  // Filtering and rounding may touch a pixel beyond the quad's exact extent.
  EXPECT_EQ(area(region.update({sky, quad_at(kCell, kCell, kCell, kCell, 2)}, kScreen)), 9.0 * kCell * kCell);
}

TEST(DirtyRegion, AllOfItAfterInvalidateOrANewSize) {
  DirtyRegion region;
  const std::vector<FrameQuad> frame{quad_at(0, 0, 50, 50)};
  region.update(frame, kScreen);
  region.invalidate();
  EXPECT_EQ(area(region.update(frame, kScreen)), kScreen.width * kScreen.height);
  const Rect larger = Rect::from(0, 0, 12 * kCell, 8 * kCell);
  EXPECT_EQ(area(region.update(frame, larger)), larger.width * larger.height);
  EXPECT_TRUE(region.update(frame, larger).empty());
}

}  // namespace
}  // namespace lullabo
