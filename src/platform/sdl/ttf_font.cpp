/*
 * Keeps one font file's bytes in memory and opens SDL_ttf faces from them, cached by size,
 * boldness, hinting and outline until the font goes. measure() scales an unhinted reference face,
 * while glyphs_size() and render() share hinted faces at the drawn size. These const methods fill
 * the cache without a lock, so calls on one font must not overlap.
 */
#include "platform/sdl/ttf_font.h"

#include <cmath>
#include <cstring>

#include "platform/debug.h"
#include "platform/safe_file.h"

namespace lullabo {
namespace {
// The size at which lines are measured; measure() scales it to any size.
constexpr int kMeasurePointSize = 100;
}  // namespace

bool ensure_ttf() {
  // The static keeps the first result, so a failed start is not tried again.
  static const bool ok = TTF_WasInit() > 0 || TTF_Init() == 0;
  return ok;
}

std::shared_ptr<TtfFont> TtfFont::open(const std::string& name, const std::string& path) {
  if (!ensure_ttf()) {
    debug_line("Font not loaded: " + path + ": " + TTF_GetError());
    return nullptr;
  }
  FileText file = read_capped(path, kMaxFontBytes);
  if (!file.text) {
    debug_line("Font not loaded: " + path + ": " + (file.fault.empty() ? "no such file" : file.fault));
    return nullptr;
  }
  auto font = std::shared_ptr<TtfFont>(new TtfFont(name, std::move(*file.text)));
  TTF_Font* probe = font->open_face(kMeasurePointSize);
  if (!probe) {
    debug_line("Font not loaded: " + path + ": " + TTF_GetError());
    return nullptr;
  }
  const char* style = TTF_FontFaceStyleName(probe);
  // Set before any face() call, since the cache key depends on it; the style name belongs to the
  // probe, so it is read before closing.
  font->synthetic_bold_ = !(style && std::strstr(style, "Bold"));
  TTF_CloseFont(probe);
  return font;
}

TTF_Font* TtfFont::open_face(int point_size) const {
  // SDL_ttf reads from bytes_ as long as the face is open, so bytes_ must not change; the 1 makes
  // it free the stream with the face.
  return TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1, point_size);
}

TtfFont::~TtfFont() {
  for (auto& [key, f] : faces_) TTF_CloseFont(f);
}

TTF_Font* TtfFont::face(int point_size, bool bold, bool hinted, int outline_px) const {
  // Where the file is bold itself, bold and plain requests share one face: {24, true, true, 0}
  // becomes {24, false, true, 0}.
  const auto key = std::tuple{point_size, bold && synthetic_bold_, hinted, outline_px};
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  TTF_Font* f = open_face(point_size);
  if (f) {
    TTF_SetFontStyle(f, std::get<1>(key) ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(f, hinted ? TTF_HINTING_LIGHT : TTF_HINTING_NONE);
    TTF_SetFontOutline(f, outline_px);
  }
  // A failed open is stored as null too, and not retried.
  faces_.emplace(key, f);
  return f;
}

Point TtfFont::measure(std::string_view text, double size, bool bold) const {
  TTF_Font* f = face(kMeasurePointSize, bold, false);
  if (!f) return {};
  int w = 0, h = TTF_FontHeight(f);
  const std::string line(text);
  if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, nullptr);
  const double k = size / kMeasurePointSize;
  return {w * k, h * k};
}

namespace {

SDL_Surface* blended_argb(TTF_Font* f, const std::string& text, std::uint32_t color) {
  const SDL_Color c{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c);
  if (!s) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

}  // namespace

Point TtfFont::glyphs_size(const std::string& text, int point_size, bool bold) const {
  TTF_Font* f = face(std::max(1, point_size), bold, true);
  int w = 0, h = 0;
  if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return {double(w), double(h)};
}

SDL_Surface* TtfFont::render(const std::string& text, int point_size, bool bold, std::uint32_t color, int outline_px,
                             std::uint32_t outline_color) const {
  if (text.empty()) return nullptr;
  point_size = std::max(1, point_size);
  TTF_Font* f = face(point_size, bold, true);
  if (!f) return nullptr;
  SDL_Surface* glyphs = blended_argb(f, text, color);
  if (!glyphs || outline_px <= 0) return glyphs;
  // SDL_ttf's outlined glyphs are the same glyphs grown by the outline on
  // every side: the plain line goes on top of them, shifted by that much.
  TTF_Font* rim_face = face(point_size, bold, true, outline_px);
  SDL_Surface* rim = rim_face ? blended_argb(rim_face, text, outline_color) : nullptr;
  if (!rim) return glyphs;
  // Blending lets the rim show through the glyphs' transparent pixels.
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  // Glyphs of 100x30 in a 104x34 rim go at (2, 2).
  SDL_Rect at{(rim->w - glyphs->w) / 2, (rim->h - glyphs->h) / 2, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, rim, &at);
  SDL_FreeSurface(glyphs);
  return rim;
}

}  // namespace lullabo
