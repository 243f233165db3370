// Art given as SVG, rasterised with librsvg. Its bounds are the SVG's view box
// moved by the symbol's registration point; the hit test reads the alpha of a
// rasterisation, so a tap counts only where the art draws.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/art.h"

typedef struct _cairo cairo_t;

namespace lullabo {

struct RgbaImage {
  int width = 0;
  int height = 0;
  int stride = 0;  // bytes a row
  // Premultiplied 32-bit pixels as cairo lays them out (ARGB in native byte
  // order: SDL_PIXELFORMAT_ARGB8888).
  std::vector<std::uint8_t> pixels;
  // Where the image's top-left pixel lies, in pixels from the art's bounds' top-left corner.
  int left = 0, top = 0;

  std::uint32_t at(int x, int y) const {
    return reinterpret_cast<const std::uint32_t*>(pixels.data() + size_t(y) * stride)[x];
  }
};

// What taps read of an SVG art, apart from drawing it: the alpha of a small
// rasterisation, the ink box and whether it fills its bounds. A backend that
// cannot rasterise SVG itself (the browser's) is given these by the build.
struct SvgHitData {
  double scale = 1;  // image pixels per unit of the art's own coordinates
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // width x height, row by row; a tap counts where it is above 0
  Rect ink;                         // the ink box from the bounds' top-left corner; empty for art that draws nothing
  bool fills = false;
};

class SvgArt final : public Art {
 public:
  // Parses the SVG; nullptr with `error` set when it is not usable.
  static std::shared_ptr<SvgArt> parse(const std::string& svg, Point origin, std::string* error);
  // The same, with the registration point in the middle of the view box.
  static std::shared_ptr<SvgArt> parse_centred(const std::string& svg, std::string* error);

  ~SvgArt() override;

  // Renders the art so that one unit of its own coordinates covers `scale`
  // pixels; the image covers bounds() scaled, rounded up.
  RgbaImage rasterise(double scale) const;
  // The same pixels, cut to where the art draws at that scale (its ink box)
  // with a pixel of margin all round, inside the scaled bounds. Pixels outside
  // that box are never rendered. `left` and `top` say where the cut lies.
  RgbaImage rasterise_ink(double scale) const;
  // The ink box in own coordinates, from the hit test's rasterisation: it
  // holds every drawn pixel, give or take one pixel of that image.
  Rect ink_bounds() const;
  // Draws the art into a cairo context whose transform maps the art's own coordinates.
  void render(cairo_t* cr) const;
  bool covers(Point p) const override;
  // Read once from a small rasterisation that stretches the view box over it.
  bool fills_bounds() const override;
  // What the hit test, ink_bounds() and fills_bounds() read.
  SvgHitData hit_data() const;
  // The one colour (0xAARRGGBB, straight alpha) of art that covers its bounds
  // evenly with it, such as a dimming cover, read from the same image; nullopt
  // for any other art. Such art is drawn as a filled rectangle, at no cost in
  // pixels however far it is stretched.
  std::optional<std::uint32_t> plain_colour() const;

 private:
  friend int web_art_id(const SvgArt& art);  // the browser's number for the art
  struct Handle;
  SvgArt(std::unique_ptr<Handle> handle, Rect bounds);
  // Bounds are the view box moved by the origin that `origin_of` picks from it.
  template <class OriginOf>
  static std::shared_ptr<SvgArt> open(const std::string& svg, OriginOf origin_of, std::string* error);
  // Renders the pixels [left, left + width) x [top, top + height) of the art
  // at `scale`, counted from the scaled bounds' top-left corner.
  RgbaImage render_pixels(double scale, int left, int top, int width, int height) const;
  void make_hit_image() const;

  std::unique_ptr<Handle> handle_;
  mutable std::once_flag hit_once_;
  // The hit test's rasterisation, alpha only, hit_width_ pixels a row.
  mutable std::vector<std::uint8_t> hit_alpha_;
  mutable int hit_width_ = 0, hit_height_ = 0;
  mutable double hit_scale_ = 1;
  mutable Rect ink_;  // own coordinates; empty for art that draws nothing
  mutable std::once_flag fills_once_;
  mutable bool fills_ = false;
  mutable std::optional<std::uint32_t> plain_;
};

}  // namespace lullabo
