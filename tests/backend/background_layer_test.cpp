// Which quads of a frame a background layer may hold: unchanged ones that
// nothing changing below them overlaps, so drawing them first changes nothing.
#include "platform/sdl/background_layer.h"

#include <gtest/gtest.h>

namespace lullabo {
namespace {

const Rect kScreen = Rect::from(0, 0, 400, 300);

// The size goes into `local` and the place into `to_screen`; with scale 1 and no rotation, the
// quad covers exactly x..x+w by y..y+h on the screen.
FrameQuad at(double x, double y, double w, double h) {
  FrameQuad q;
  q.texture_width = q.texture_height = 1;
  q.local = Rect::from(0, 0, w, h);
  q.to_screen = Matrix::compose(x, y, 1, 1, 0);
  return q;
}

TEST(BackgroundLayer, HoldsUnchangedQuadsThatNothingChangingBelowOverlaps) {
  // The sun spans 300..350 by 10..60, so the bird at 320..340 by 20..40 lies wholly on it; the
  // hills start at y 150 and touch neither.
  const FrameQuad sky = at(0, 0, 400, 300), sun = at(300, 10, 50, 50), hills = at(0, 150, 400, 150),
                  bird = at(320, 20, 20, 20), offscreen = at(500, 0, 10, 10);
  FrameQuad dream = at(280, 0, 100, 80);
  // The mask group alone keeps this quad out of the layer, since its case flags it unchanged.
  dream.mask_group = 0;
  struct Case {
    const char* what;
    std::vector<FrameQuad> quads;
    // Both run parallel to `quads`, which go from the bottom up: a quad's place in the list
    // decides what lies below it.
    std::vector<bool> unchanged, held;
  };
  const Case cases[] = {
      {"all unchanged", {sky, sun, hills}, {true, true, true}, {true, true, true}},
      {"a moving sun apart from the hills", {sky, sun, hills}, {true, false, true}, {true, false, true}},
      {"a bird over the moving sun stays above it", {sky, sun, bird}, {true, false, true}, {true, false, false}},
      {"nor above what stays because of it",
       {sky, sun, bird, bird},
       {true, false, true, true},
       {true, false, false, false}},
      {"a moving sky keeps all above it", {sky, sun, hills}, {false, true, true}, {false, false, false}},
      {"off the screen: nothing to hold", {offscreen, sky}, {true, true}, {false, true}},
      {"a still quad drawn through a mask's shape stays, and so does what lies on it",
       {sky, dream, bird, hills},
       {true, true, true, true},
       {true, false, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(background_quads(c.quads, c.unchanged, kScreen), c.held) << c.what;
}

}  // namespace
}  // namespace lullabo
