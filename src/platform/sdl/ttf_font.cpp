#include "platform/sdl/ttf_font.h"

#include <cmath>
#include <cstring>

#include "platform/debug.h"

namespace lullabo {
namespace {
// The size at which lines are measured; measure() scales it to any size.
constexpr int kMeasurePointSize = 100;
}  // namespace

bool ensure_ttf() {
  static const bool ok = TTF_WasInit() > 0 || TTF_Init() == 0;
  return ok;
}

std::shared_ptr<TtfFont> TtfFont::open(const std::string& name, const std::string& path) {
  if (!ensure_ttf()) {
    debug_line("Font not loaded: " + path + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_Font* probe = TTF_OpenFont(path.c_str(), kMeasurePointSize);
  if (!probe) {
    debug_line("Font not loaded: " + path + ": " + TTF_GetError());
    return nullptr;
  }
  const char* style = TTF_FontFaceStyleName(probe);
  const bool bold_face = style && std::strstr(style, "Bold");
  TTF_CloseFont(probe);
  auto font = std::shared_ptr<TtfFont>(new TtfFont(name, path));
  font->synthetic_bold_ = !bold_face;
  return font;
}

TtfFont::~TtfFont() {
  for (auto& [key, f] : faces_) TTF_CloseFont(f);
}

TTF_Font* TtfFont::face(int point_size, bool bold, bool hinted) const {
  const auto key = std::tuple{point_size, bold && synthetic_bold_, hinted};
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), point_size);
  if (f) {
    TTF_SetFontStyle(f, std::get<1>(key) ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(f, hinted ? TTF_HINTING_LIGHT : TTF_HINTING_NONE);
  }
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

SDL_Surface* TtfFont::render(const std::string& text, int point_size, bool bold, std::uint32_t color) const {
  if (text.empty()) return nullptr;
  TTF_Font* f = face(std::max(1, point_size), bold, true);
  if (!f) return nullptr;
  const SDL_Color c{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c);
  if (!s) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return argb;
}

}  // namespace lullabo
