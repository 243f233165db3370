/*
 * Does the rectangle and affine matrix arithmetic, with empty rectangles handled first so that
 * their zero coordinates never count as a position.
 */
#include "platform/geometry.h"

#include <numbers>

namespace lullabo {

Rect Rect::unite(const Rect& o) const {
  if (empty) return o;
  if (o.empty) return *this;
  const double l = std::min(x, o.x), t = std::min(y, o.y);
  return from(l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t);
}

Rect Rect::intersect(const Rect& o) const {
  if (empty || o.empty) return {};
  const double l = std::max(x, o.x), t = std::max(y, o.y);
  const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
  // Rectangles that only touch share no area: spans 0 to 10 and 10 to 20 give l = r = 10, hence
  // empty.
  if (r <= l || b <= t) return {};
  return from(l, t, r - l, b - t);
}

// With scale 2 and 90 degrees, a = 0 and b = 2, so (1, 0) goes to (0, 2) before x and y are added.
Matrix Matrix::compose(double x, double y, double scale_x, double scale_y, double rotation_deg) {
  const double rad = rotation_deg * std::numbers::pi / 180.0;
  const double cs = std::cos(rad), sn = std::sin(rad);
  return {cs * scale_x, sn * scale_x, -sn * scale_y, cs * scale_y, x, y};
}

Matrix Matrix::operator*(const Matrix& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverse() const {
  const double det = a * d - b * c;
  // A matrix that flattens the plane, such as one with zero scale, has no inverse; the result
  // sends every point to (0, 0).
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// All four corners are needed because rotation can make any of them the extreme: a 10 by 10 square
// at 45 degrees gets a box about 14.1 wide.
Rect Matrix::apply(const Rect& r) const {
  if (r.empty) return {};
  const Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                      apply(Point{r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rt = p[0].x, bt = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rt = std::max(rt, q.x);
    bt = std::max(bt, q.y);
  }
  return Rect::from(l, t, rt - l, bt - t);
}

}  // namespace lullabo
