// The app's embedded fonts, drawn with SDL_ttf. measure() scales one large
// unhinted reference size linearly, so a line's box does not depend on the
// size it is drawn at; drawing renders at the pixel size on the screen and
// fits the result to that box, so what is drawn is what was measured.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>

#include "platform/text_field.h"

namespace lullabo {

inline constexpr std::size_t kMaxFontBytes = 32u << 20;

class TtfFont final : public Font {
 public:
  // nullptr, after one debug line naming the file and the fault, when the
  // file is missing, not a regular file of at most kMaxFontBytes, or not a font.
  static std::shared_ptr<TtfFont> open(const std::string& name, const std::string& path);
  ~TtfFont() override;

  Point measure(std::string_view text, double size, bool bold) const override;
  // The line in `color` (0xRRGGBB) at a whole point size; nullptr for an empty
  // line. With an outline of `outline_px` the surface grows by that much on
  // every side, and the glyphs sit inside a rim of `outline_color`.
  // The size in pixels of the line without outline as render() draws it.
  Point glyphs_size(const std::string& text, int point_size, bool bold) const;
  SDL_Surface* render(const std::string& text, int point_size, bool bold, std::uint32_t color, int outline_px = 0,
                      std::uint32_t outline_color = 0) const;

 private:
  TtfFont(std::string name, std::string bytes) : Font(std::move(name)), bytes_(std::move(bytes)) {}
  TTF_Font* face(int point_size, bool bold, bool hinted, int outline_px = 0) const;
  TTF_Font* open_face(int point_size) const;

  std::string bytes_;            // the font file, read once: every size is opened from it
  bool synthetic_bold_ = false;  // the face is not bold itself, so bold is drawn by SDL_ttf
  mutable std::map<std::tuple<int, bool, bool, int>, TTF_Font*> faces_;
};

// SDL_ttf started once for the process.
bool ensure_ttf();

}  // namespace lullabo
