// A font of the page (loaded as a FontFace before the app starts), measured
// by the browser's text metrics at one size and scaled, as the desktop
// measures its fonts.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/text_field.h"

namespace lullabo {

class WebFont final : public Font {
 public:
  explicit WebFont(std::string name) : Font(std::move(name)) {}
  Point measure(std::string_view text, double size, bool bold) const override;

 private:
  mutable std::map<std::pair<std::string, bool>, Point, std::less<>> measured_;  // at kMeasureSize
};

}  // namespace lullabo
