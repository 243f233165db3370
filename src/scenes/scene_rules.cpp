// The rules' words that are more than a constructor: sums and multiples of
// quantities, and moves and growths relative to where a clip stands.
#include "scenes/scene_rules.h"

#include <utility>

namespace lullabo {

// Terms are joined, not merged: x + x keeps two terms that eval adds up later, so nothing is read
// from the scene while a table is being built.
Expr operator+(Expr a, const Expr& b) {
  a.constant += b.constant;
  a.terms.insert(a.terms.end(), b.terms.begin(), b.terms.end());
  return a;
}
// The constant and every factor change sign, so -(W / 2) - 100 holds constant -100 and factor
// -0.5, which is -500 on a screen 800 wide.
Expr operator-(Expr a) {
  a.constant = -a.constant;
  for (Quantity& q : a.terms) q.factor = -q.factor;
  return a;
}
Expr operator-(Expr a, const Expr& b) { return std::move(a) + -b; }
Expr operator*(Expr a, double k) {
  a.constant *= k;
  for (Quantity& q : a.terms) q.factor *= k;
  return a;
}
Expr operator*(double k, Expr a) { return std::move(a) * k; }
// Multiplies by the reciprocal, so k must not be 0.
Expr operator/(Expr a, double k) { return std::move(a) * (1 / k); }

Act move(const std::string& clip, double dx, double dy) {
  return place(clip, dx ? std::optional(x_of(clip) + dx) : std::nullopt,
               dy ? std::optional(y_of(clip) + dy) : std::nullopt);
}

Act grow(const std::string& clip, double dw, double dh) {
  return size(clip, width_of(clip) + dw, height_of(clip) + dh);
}

}  // namespace lullabo
