/*
 * Measures text through the page once per string and weight at a fixed size, keeps the result, and
 * scales it to the size asked for.
 */
#include "platform/web/web_font.h"

#include <cmath>
#include <emscripten.h>

EM_JS(double, lullabo_js_text_width, (const char* font, const char* text, double size, int bold),
      { return LullaboPage.textWidth(UTF8ToString(font), UTF8ToString(text), size, bold); });
EM_JS(double, lullabo_js_text_height, (const char* font, double size, int bold),
      { return LullaboPage.textHeight(UTF8ToString(font), size, bold); });

namespace lullabo {
namespace {
// Lines are measured at this size; measure() scales it to any size.
constexpr double kMeasureSize = 100;
}  // namespace

Point WebFont::measure(std::string_view text, double size, bool bold) const {
  auto key = std::pair{std::string(text), bold};
  auto it = measured_.find(key);
  if (it == measured_.end()) {
    // An empty line has no width but still a height.
    const double w =
        key.first.empty() ? 0 : lullabo_js_text_width(name().c_str(), key.first.c_str(), kMeasureSize, bold);
    const double h = lullabo_js_text_height(name().c_str(), kMeasureSize, bold);
    // Rounded at size 100, before scaling, so widths stay proportional at all sizes: 253.4 is kept
    // as 253 and gives 30.36 at size 12.
    it = measured_.emplace(std::move(key), Point{std::round(w), std::round(h)}).first;
  }
  const double k = size / kMeasureSize;
  return {it->second.x * k, it->second.y * k};
}

}  // namespace lullabo
