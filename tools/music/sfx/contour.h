#pragma once
// A value that changes over a sound part: breakpoints at times 0..1 of the part's length.

#include <utility>
#include <vector>

namespace lullabo::sfx {

class Contour {
 public:
  Contour() = default;
  explicit Contour(double constant) : points_{{0.0, constant}} {}
  explicit Contour(std::vector<std::pair<double, double>> points, bool exponential = false)
      : points_(std::move(points)), exponential_(exponential) {}

  // Value at relative time `x` (0 = start of the part, 1 = end of its length).
  [[nodiscard]] double at(double x) const;
  void scale(double factor);
  [[nodiscard]] bool empty() const { return points_.empty(); }

 private:
  std::vector<std::pair<double, double>> points_;
  bool exponential_ = false;  // frequencies glide evenly in pitch, not in Hz
};

}  // namespace lullabo::sfx
