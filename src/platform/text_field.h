// Single-line text in an embedded font, sized to its text from the left edge.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display_object.h"

namespace lullabo {

class Font {
 public:
  explicit Font(std::string name) : name_(std::move(name)) {}
  virtual ~Font() = default;
  const std::string& name() const { return name_; }
  // Width and height in pixels of one line of text at a point size.
  virtual Point measure(std::string_view text, double size, bool bold) const = 0;

 private:
  std::string name_;
};

// A font whose every glyph is 0.6 em wide: for tests, where the drawing is not looked at.
class FixedPitchFont final : public Font {
 public:
  FixedPitchFont() : Font("fixed") {}
  Point measure(std::string_view text, double size, bool) const override {
    return {0.6 * size * double(text.size()), 1.2 * size};
  }
};

struct TextFormat {
  std::shared_ptr<const Font> font;
  double size = 12;
  bool bold = false;
  std::uint32_t color = 0x000000;  // 0xRRGGBB
  // A rim round every glyph in another colour, its width a share of the size
  // (0: none). It is drawn just outside the glyphs and leaves the box alone.
  double outline = 0;
  std::uint32_t outline_color = 0x000000;
};

class TextField final : public DisplayObject {
 public:
  explicit TextField(TextFormat format) : format_(std::move(format)) {}

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  const TextFormat& format() const { return format_; }
  void set_format(TextFormat format);
  // Changes with every change of text or format: renderers key their caches on it.
  std::uint64_t revision() const { return revision_; }

  bool hit_local(Point p) const override { return box().contains(p); }

 protected:
  void accumulate_bounds(const Matrix& to_space, Rect& out) const override { out = out.unite(to_space.apply(box())); }

 private:
  Rect box() const;

  std::string text_;
  TextFormat format_;
  std::uint64_t revision_ = 0;
};

}  // namespace lullabo
