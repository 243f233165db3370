// Quads of a frame made by the tests, and the area of regions.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/frame_quad.h"

namespace lullabo::test {

// A plain quad `w` x `h` at (x, y) on the screen, of texture `id`.
inline FrameQuad quad_at(double x, double y, double w, double h, std::uint64_t id = 1) {
  FrameQuad q;
  q.texture_id = id;
  q.texture_width = q.texture_height = 1;
  q.local = Rect::from(0, 0, w, h);
  q.to_screen = Matrix::compose(x, y, 1, 1, 0);
  q.color = {255, 255, 255, 255};
  return q;
}

inline double area(const std::vector<Rect>& rects) {
  double a = 0;
  for (const Rect& r : rects) a += r.width * r.height;
  return a;
}

}  // namespace lullabo::test
