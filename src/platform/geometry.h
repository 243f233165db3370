// Points, rectangles, pixel sizes and 2D affine matrices for the display tree.
#pragma once

#include <algorithm>
#include <cmath>

namespace lullabo {

struct Point {
  double x = 0;
  double y = 0;
};

// An axis-aligned rectangle; an empty one (no area, no position) is the identity of unite().
// A size in whole pixels: a window's, a screen's, a texture's.
struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool empty = true;

  static Rect from(double x, double y, double w, double h) { return {x, y, w, h, false}; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(Point p) const { return !empty && p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect unite(const Rect& o) const;
  Rect intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty), as in the usual 2D canvas convention.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, clockwise on a y-down screen), then translate.
  static Matrix compose(double x, double y, double scale_x, double scale_y, double rotation_deg);
  Matrix operator*(const Matrix& inner) const;  // this applied after inner
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverse() const;
  Rect apply(const Rect& r) const;  // bounding box of the transformed rectangle
};

}  // namespace lullabo
