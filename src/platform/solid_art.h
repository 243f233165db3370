// A rectangle filled with one colour: the art of plain shapes made in code,
// such as the invisible rectangle that receives the finger over a scrolled view.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/art.h"
#include "platform/display_object.h"
#include "platform/graphic.h"

namespace lullabo {

class SolidArt final : public Art {
 public:
  SolidArt(Rect bounds, std::uint32_t color) : Art(bounds), color_(color) {}
  std::uint32_t color() const { return color_; }  // 0xRRGGBB
  bool fills_bounds() const override { return true; }

 private:
  std::uint32_t color_;
};

// A container whose own drawing is a filled rectangle from (0, 0), at the given
// opacity: at opacity 0 it is invisible but still takes taps and the finger.
inline std::shared_ptr<Sprite> make_filled_rect(double width, double height, std::uint32_t color, double alpha) {
  auto sprite = std::make_shared<Sprite>();
  auto fill = std::make_shared<Graphic>(std::make_shared<SolidArt>(Rect::from(0, 0, width, height), color));
  fill->set_alpha(alpha);
  sprite->add_child(fill);
  return sprite;
}

}  // namespace lullabo
