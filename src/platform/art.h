// The drawn content of an art symbol: immutable, shared by every instance that shows it.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace lullabo {

class Art {
 public:
  explicit Art(Rect bounds) : bounds_(bounds) {}
  virtual ~Art() = default;

  // The art's extent in its own coordinates.
  const Rect& bounds() const { return bounds_; }
  // Whether the art draws a pixel at this point (own coordinates). Taps use it.
  virtual bool covers(Point p) const { return bounds_.contains(p); }
  // Whether the art draws every point of its bounds fully opaque, so that as
  // a mask it is its bounds' rectangle.
  virtual bool fills_bounds() const { return false; }

 private:
  Rect bounds_;
};

}  // namespace lullabo
