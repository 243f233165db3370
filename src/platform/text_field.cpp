/*
 * Setters bump the revision, though equal text leaves it alone; the box is measured anew on each
 * call and is a default Rect without a font.
 */
#include "platform/text_field.h"

namespace lullabo {

void TextField::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++revision_;
}

void TextField::set_format(TextFormat format) {
  format_ = std::move(format);
  ++revision_;
}

Rect TextField::box() const {
  if (!format_.font) return {};
  const Point size = format_.font->measure(text_, format_.size, format_.bold);
  return Rect::from(0, 0, size.x, size.y);
}

}  // namespace lullabo
