// Sub-pixel motion is held to the frame drawn before; a whole pixel, or any
// other change, is drawn as it is.
#include "platform/sdl/motion_hold.h"

#include <gtest/gtest.h>

namespace lullabo {
namespace {

FrameQuad quad(double x, double y, double degrees = 0, std::uint64_t texture = 1) {
  FrameQuad q;
  q.texture_id = texture;
  q.local = Rect::from(-100, -100, 200, 200);
  q.to_screen = Matrix::compose(x, y, 1, 1, degrees);
  q.color = {255, 255, 255, 255};
  return q;
}

TEST(MotionHold, SlowMotionIsDrawnOnlyOnceItHasMovedAWholePixel) {
  MotionHold hold;
  std::vector<FrameQuad> frame{quad(500, 300), quad(100, 100)};
  EXPECT_FALSE(hold.apply(frame));  // the first frame is drawn
  // A nod: a tenth of a degree a frame turns the corners of a 200-pixel face
  // about a third of a pixel; it is drawn when they have gone a whole one.
  int drawn = 0;
  double last_drawn_at = 0;
  for (int f = 1; f <= 24; ++f) {
    std::vector<FrameQuad> next{quad(500, 300, 0.1 * f), quad(100, 100)};
    if (!hold.apply(next)) {
      ++drawn;
      last_drawn_at = 0.1 * f;
      EXPECT_DOUBLE_EQ(next[0].to_screen.a, Matrix::compose(500, 300, 1, 1, 0.1 * f).a);
    } else {
      // Held: where it was drawn last, never a pixel from where it is.
      EXPECT_DOUBLE_EQ(next[0].to_screen.b, Matrix::compose(500, 300, 1, 1, last_drawn_at).b);
    }
  }
  EXPECT_GE(drawn, 4);
  EXPECT_LE(drawn, 12);
}

TEST(MotionHold, AnythingButSubPixelMotionIsDrawnAsItIs) {
  struct Case {
    const char* name;
    std::vector<FrameQuad> next;
  };
  const std::vector<Case> cases = {
      {"a whole pixel", {quad(501, 300), quad(100, 100)}},
      {"another texture", {quad(500, 300, 0, 2), quad(100, 100)}},
      {"a quad more", {quad(500, 300), quad(100, 100), quad(10, 10)}},
      {"a quad fewer", {quad(500, 300)}},
  };
  for (const Case& c : cases) {
    MotionHold hold;
    std::vector<FrameQuad> first{quad(500, 300), quad(100, 100)};
    hold.apply(first);
    std::vector<FrameQuad> next = c.next;
    EXPECT_FALSE(hold.apply(next)) << c.name;
  }
  // Fading (a new colour) is drawn at once, however slight.
  MotionHold hold;
  std::vector<FrameQuad> first{quad(500, 300)};
  hold.apply(first);
  std::vector<FrameQuad> faded{quad(500, 300)};
  faded[0].color.a = 254;
  EXPECT_FALSE(hold.apply(faded));
  // After reset() (the kept frame was lost) the next frame is drawn.
  std::vector<FrameQuad> same = faded;
  EXPECT_TRUE(hold.apply(same));
  hold.reset();
  EXPECT_FALSE(hold.apply(same));
}

}  // namespace
}  // namespace lullabo
