// A leaf that shows an art symbol.
#pragma once

#include <memory>

#include "platform/art.h"
#include "platform/display_object.h"

namespace lullabo {

// Takes both its hit area and its bounds from shared, read-only art. The pointer must not be null,
// as it is dereferenced without a test.
class Graphic final : public DisplayObject {
 public:
  explicit Graphic(std::shared_ptr<const Art> art) : art_(std::move(art)) {}
  const Art& art() const { return *art_; }
  const std::shared_ptr<const Art>& art_ptr() const { return art_; }
  bool hit_local(Point p) const override { return art_->covers(p); }

 protected:
  void accumulate_bounds(const Matrix& to_space, Rect& out) const override {
    // Boxes the transformed corners, so rotated art can report more than it covers.
    out = out.unite(to_space.apply(art_->bounds()));
  }

 private:
  std::shared_ptr<const Art> art_;
};

}  // namespace lullabo
