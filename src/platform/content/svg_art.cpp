/*
 * Parses SVG text with librsvg into art bounded by its view box, shifted so that a chosen origin
 * lies at zero, and draws it through cairo into pixel images or a caller's context. Two coarse
 * renderings are made on first need and their findings kept: one gives the alpha values for hit
 * tests and the ink bounds, the other tells whether the art fills its bounds and whether it is one
 * plain colour. Finer renderings start from the ink bounds to skip empty margins. Drawing locks
 * the handle's mutex, and `call_once` guards each kept result.
 */
#include "platform/content/svg_art.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace lullabo {
namespace {
// The hit test reads a rasterisation of a pixel per unit of the art's own
// coordinates (a pixel or two on the screen: finer than a finger), kept for
// as long as the art lives; small art gets at least this many pixels on its
// longer side, large art at most this many.
constexpr double kHitPixelsPerUnit = 1;
constexpr double kHitImageMinSide = 64;
constexpr double kHitImageMaxSide = 512;
// Whether art fills its bounds is read from an image of this many pixels a side.
constexpr int kFillCheckSide = 64;
}  // namespace

// Owns the reference to the librsvg object, so the early returns in `open()` release it too.
struct SvgArt::Handle {
  RsvgHandle* rsvg = nullptr;
  std::mutex mutex;  // librsvg handles are not safe to render from two threads at once
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

// `origin_of` receives the view box because a centred origin can only be worked out once the
// document is parsed. On failure the result is nullptr and `error`, if given, holds the reason.
template <class OriginOf>
std::shared_ptr<SvgArt> SvgArt::open(const std::string& svg, OriginOf origin_of, std::string* error) {
  GError* err = nullptr;
  auto handle = std::make_unique<Handle>();
  handle->rsvg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
  if (!handle->rsvg) {
    if (error) *error = err ? err->message : "not an SVG document";
    if (err) g_error_free(err);
    return nullptr;
  }
  gboolean has_w, has_h, has_vb;
  RsvgLength w, h;
  RsvgRectangle vb;
  rsvg_handle_get_intrinsic_dimensions(handle->rsvg, &has_w, &w, &has_h, &h, &has_vb, &vb);
  // Without a viewBox, the size in pixels serves as one that starts at 0,0.
  if (!has_vb) {
    gdouble pw = 0, ph = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle->rsvg, &pw, &ph) || pw <= 0 || ph <= 0) {
      if (error) *error = "the SVG has neither a viewBox nor a size in pixels";
      return nullptr;
    }
    vb = {0, 0, pw, ph};
  }
  if (vb.width <= 0 || vb.height <= 0) {
    if (error) *error = "the SVG's viewBox is empty";
    return nullptr;
  }
  // A view box of 0,0 100x50 with its centre as origin gives bounds from -50,-25 to 50,25.
  const Point origin = origin_of(vb);
  const Rect bounds = Rect::from(vb.x - origin.x, vb.y - origin.y, vb.width, vb.height);
  return std::shared_ptr<SvgArt>(new SvgArt(std::move(handle), bounds));
}

std::shared_ptr<SvgArt> SvgArt::parse(const std::string& svg, Point origin, std::string* error) {
  return open(
      svg, [origin](const RsvgRectangle&) { return origin; }, error);
}

std::shared_ptr<SvgArt> SvgArt::parse_centred(const std::string& svg, std::string* error) {
  return open(
      svg,
      [](const RsvgRectangle& vb) {
        return Point{vb.x + vb.width / 2, vb.y + vb.height / 2};
      },
      error);
}

SvgArt::SvgArt(std::unique_ptr<Handle> handle, Rect bounds) : Art(bounds), handle_(std::move(handle)) {}

SvgArt::~SvgArt() = default;

// `left` and `top` count pixels from the top left corner of the bounds, at `scale`. For art 100
// units wide at scale 2 and `left` 30, the viewport starts at -30 and is 200 wide, so column 0
// here is column 30 of the whole art.
RgbaImage SvgArt::render_pixels(double scale, int left, int top, int width, int height) const {
  RgbaImage out;
  out.width = std::max(1, width);
  out.height = std::max(1, height);
  out.left = left, out.top = top;
  out.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, out.width);
  // Starts out transparent. Cairo draws straight into this buffer, so it must not be reallocated
  // before the surface is destroyed.
  out.pixels.assign(size_t(out.stride) * out.height, 0);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(out.pixels.data(), CAIRO_FORMAT_ARGB32, out.width, out.height, out.stride);
  cairo_t* cr = cairo_create(surface);
  // The same pixel grid as the whole art's, moved by whole pixels.
  const RsvgRectangle viewport{-double(left), -double(top), bounds().width * scale, bounds().height * scale};
  {
    std::lock_guard lock(handle_->mutex);
    rsvg_handle_render_document(handle_->rsvg, cr, &viewport, nullptr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return out;
}

RgbaImage SvgArt::rasterise(double scale) const {
  return render_pixels(scale, 0, 0, int(std::ceil(bounds().width * scale)), int(std::ceil(bounds().height * scale)));
}

// Narrows down in two steps: the hit image gives a rough box, and the alpha of that box drawn at
// `scale` gives the exact one. `left` and `top` of the result place it within the whole art's
// pixels.
RgbaImage SvgArt::rasterise_ink(double scale) const {
  const int full_w = std::max(1, int(std::ceil(bounds().width * scale)));
  const int full_h = std::max(1, int(std::ceil(bounds().height * scale)));
  const Rect ink = ink_bounds();
  if (ink.empty) return render_pixels(scale, 0, 0, 1, 1);
  // Render only what the coarse ink box holds, then cut to the drawn pixels.
  const int x0 = std::clamp(int(std::floor((ink.x - bounds().x) * scale)), 0, full_w - 1);
  const int y0 = std::clamp(int(std::floor((ink.y - bounds().y) * scale)), 0, full_h - 1);
  // The box keeps at least one pixel a side. As `x0` is at most `full_w - 1`, the lower limit
  // never passes the upper one, which `std::clamp` requires.
  const int x1 = std::clamp(int(std::ceil((ink.right() - bounds().x) * scale)), x0 + 1, full_w);
  const int y1 = std::clamp(int(std::ceil((ink.bottom() - bounds().y) * scale)), y0 + 1, full_h);
  RgbaImage coarse = render_pixels(scale, x0, y0, x1 - x0, y1 - y0);
  // The limits start out crossed, so the first drawn pixel sets them all; `right` still at -1
  // means none was found.
  int left = coarse.width, right = -1, top = coarse.height, bottom = -1;
  for (int y = 0; y < coarse.height; ++y)
    for (int x = 0; x < coarse.width; ++x)
      if (coarse.at(x, y) >> 24)
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
  if (right < 0) return render_pixels(scale, x0, y0, 1, 1);
  // Keeps a pixel of margin where the box has one: drawn columns 5 to 9 become 4 to 10, while a
  // column 0 stays 0.
  left = std::max(0, left - 1), top = std::max(0, top - 1);
  right = std::min(coarse.width - 1, right + 1), bottom = std::min(coarse.height - 1, bottom + 1);
  RgbaImage out;
  out.width = right - left + 1, out.height = bottom - top + 1;
  out.left = x0 + left, out.top = y0 + top;
  out.stride = out.width * 4;
  out.pixels.resize(size_t(out.stride) * out.height);
  for (int y = 0; y < out.height; ++y)
    std::copy_n(coarse.pixels.data() + size_t(top + y) * coarse.stride + size_t(left) * 4, out.stride,
                out.pixels.data() + size_t(y) * out.stride);
  return out;
}

// Has to run before the hit fields or `ink_` are read; threads that arrive during the first call
// wait for it to finish. The caller must not hold the handle's mutex, which `rasterise()` locks.
void SvgArt::make_hit_image() const {
  std::call_once(hit_once_, [this] {
    const double longest = std::max(bounds().width, bounds().height);
    // A longest side of 20 units raises the scale to 3.2, for 64 pixels; 1000 units lower it to
    // 0.512, for 512 pixels. Between 64 and 512 units it stays 1.
    hit_scale_ = std::clamp(kHitPixelsPerUnit, kHitImageMinSide / longest, kHitImageMaxSide / longest);
    const RgbaImage image = rasterise(hit_scale_);
    hit_width_ = image.width, hit_height_ = image.height;
    hit_alpha_.resize(size_t(image.width) * image.height);
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t a = image.at(x, y) >> 24;
        hit_alpha_[size_t(y) * image.width + x] = a;
        if (a) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
      }
    // With nothing drawn, `ink_` keeps its initial value. Otherwise, at scale 1, drawn columns 10
    // to 19 give a box from 9 to 21, counted from the left of the bounds.
    if (right < 0) return;
    // A hit pixel more on every side: a pixel of the finer image may be drawn
    // where the coarse one rounded to nothing.
    ink_ = Rect::from(bounds().x + (left - 1) / hit_scale_, bounds().y + (top - 1) / hit_scale_,
                      (right - left + 3) / hit_scale_, (bottom - top + 3) / hit_scale_)
               .intersect(bounds());
  });
}

Rect SvgArt::ink_bounds() const {
  make_hit_image();
  return ink_;
}

// Draws in the art's own coordinates, so the caller's transform on `cr` sets place and scale.
void SvgArt::render(cairo_t* cr) const {
  const RsvgRectangle viewport{bounds().x, bounds().y, bounds().width, bounds().height};
  std::lock_guard lock(handle_->mutex);
  rsvg_handle_render_document(handle_->rsvg, cr, &viewport, nullptr);
}

// One rendering settles both `fills_` and `plain_`. A gap narrower than a pixel here still shows,
// as it leaves that pixel less than fully opaque.
bool SvgArt::fills_bounds() const {
  std::call_once(fills_once_, [this] {
    std::vector<std::uint32_t> pixels(size_t(kFillCheckSide) * kFillCheckSide, 0);
    const int stride = kFillCheckSide * 4;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, kFillCheckSide, kFillCheckSide, stride);
    cairo_t* cr = cairo_create(surface);
    // Each pixel covers the same share of the view box on either axis.
    cairo_scale(cr, kFillCheckSide / bounds().width, kFillCheckSide / bounds().height);
    // The viewport keeps the art's proportions and cairo does the stretching; in a square viewport
    // librsvg could keep the aspect ratio and leave bands empty.
    const RsvgRectangle viewport{0, 0, bounds().width, bounds().height};
    {
      std::lock_guard lock(handle_->mutex);
      rsvg_handle_render_document(handle_->rsvg, cr, &viewport, nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    fills_ = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
    const std::uint32_t first = pixels.front();
    // The shared colour may be translucent, so `plain_` can be set while `fills_` is false. With
    // alpha 128, a stored channel of 64 becomes (64 * 255 + 64) / 128 = 128.
    if (const std::uint32_t a = first >> 24;
        a > 0 && std::all_of(pixels.begin(), pixels.end(), [first](std::uint32_t p) { return p == first; })) {
      // Back from premultiplied to straight colour.
      const auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
      plain_ = a << 24 | straight(first >> 16 & 0xFF) << 16 | straight(first >> 8 & 0xFF) << 8 | straight(first & 0xFF);
    }
  });
  return fills_;
}

// The ink is handed out relative to the top left corner of the bounds: with bounds from -50, ink
// at -40 becomes 10.
SvgHitData SvgArt::hit_data() const {
  make_hit_image();
  SvgHitData out{hit_scale_, hit_width_, hit_height_, hit_alpha_, ink_, fills_bounds()};
  if (!ink_.empty) out.ink = Rect::from(ink_.x - bounds().x, ink_.y - bounds().y, ink_.width, ink_.height);
  return out;
}

// Called for its side effect of setting `plain_`, which stays empty for art that is transparent or
// of several colours.
std::optional<std::uint32_t> SvgArt::plain_colour() const {
  fills_bounds();
  return plain_;
}

// With bounds from -50 and scale 1, x = -39.5 falls in pixel column 10. The clamp keeps points on
// the far edges inside the image, and the faintest alpha counts as covered.
bool SvgArt::covers(Point p) const {
  if (!bounds().contains(p)) return false;
  make_hit_image();
  const int px = std::clamp(int((p.x - bounds().x) * hit_scale_), 0, hit_width_ - 1);
  const int py = std::clamp(int((p.y - bounds().y) * hit_scale_), 0, hit_height_ - 1);
  return hit_alpha_[size_t(py) * hit_width_ + px] > 0;
}

}  // namespace lullabo
