/*
 * Evaluates a breakpoint curve: times outside the points hold the nearest end value, times between
 * them are interpolated, and an empty curve gives 0; the points must be in ascending time.
 */
#include "sfx/contour.h"

#include <algorithm>
#include <cmath>

namespace lullabo::sfx {

double Contour::at(double x) const {
  if (points_.empty()) return 0.0;
  if (x <= points_.front().first) return points_.front().second;
  if (x >= points_.back().first) return points_.back().second;
  auto hi = std::upper_bound(points_.begin(), points_.end(), x,
                             [](double v, const std::pair<double, double>& p) { return v < p.first; });
  auto lo = std::prev(hi);
  const double span = hi->first - lo->first;
  const double f = span > 0.0 ? (x - lo->first) / span : 0.0;
  // From 200 to 800 the halfway value is 400, not 500; a zero or negative end falls back to a
  // straight line.
  if (exponential_ && lo->second > 0.0 && hi->second > 0.0) return lo->second * std::pow(hi->second / lo->second, f);
  return lo->second + (hi->second - lo->second) * f;
}

void Contour::scale(double factor) {
  for (auto& p : points_) p.second *= factor;
}

}  // namespace lullabo::sfx
