#include "platform/content/svg_art.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace lullabo {
namespace {
// The hit test reads a rasterisation this many pixels on its longer side at most.
constexpr double kHitImageMaxSide = 512;
}  // namespace

struct SvgArt::Handle {
  RsvgHandle* rsvg = nullptr;
  std::mutex mutex;  // librsvg handles are not safe to render from two threads at once
  ~Handle() {
    if (rsvg) g_object_unref(rsvg);
  }
};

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
  const Point origin = origin_of(vb);
  const Rect bounds = Rect::from(vb.x - origin.x, vb.y - origin.y, vb.width, vb.height);
  return std::shared_ptr<SvgArt>(new SvgArt(std::move(handle), bounds));
}

std::shared_ptr<SvgArt> SvgArt::parse(const std::string& svg, Point origin, std::string* error) {
  return open(svg, [origin](const RsvgRectangle&) { return origin; }, error);
}

std::shared_ptr<SvgArt> SvgArt::parse_centred(const std::string& svg, std::string* error) {
  return open(svg, [](const RsvgRectangle& vb) { return Point{vb.x + vb.width / 2, vb.y + vb.height / 2}; }, error);
}

SvgArt::SvgArt(std::unique_ptr<Handle> handle, Rect bounds) : Art(bounds), handle_(std::move(handle)) {}

SvgArt::~SvgArt() = default;

RgbaImage SvgArt::rasterise(double scale) const {
  RgbaImage out;
  out.width = std::max(1, int(std::ceil(bounds().width * scale)));
  out.height = std::max(1, int(std::ceil(bounds().height * scale)));
  out.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, out.width);
  out.pixels.assign(size_t(out.stride) * out.height, 0);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(out.pixels.data(), CAIRO_FORMAT_ARGB32, out.width, out.height, out.stride);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, bounds().width * scale, bounds().height * scale};
  {
    std::lock_guard lock(handle_->mutex);
    rsvg_handle_render_document(handle_->rsvg, cr, &viewport, nullptr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return out;
}

void SvgArt::render(cairo_t* cr) const {
  const RsvgRectangle viewport{bounds().x, bounds().y, bounds().width, bounds().height};
  std::lock_guard lock(handle_->mutex);
  rsvg_handle_render_document(handle_->rsvg, cr, &viewport, nullptr);
}

bool SvgArt::covers(Point p) const {
  if (!bounds().contains(p)) return false;
  std::call_once(hit_once_, [this] {
    hit_scale_ = kHitImageMaxSide / std::max(bounds().width, bounds().height);
    hit_image_ = rasterise(hit_scale_);
  });
  const int px = std::clamp(int((p.x - bounds().x) * hit_scale_), 0, hit_image_.width - 1);
  const int py = std::clamp(int((p.y - bounds().y) * hit_scale_), 0, hit_image_.height - 1);
  const auto* pixel = reinterpret_cast<const std::uint32_t*>(hit_image_.pixels.data() + size_t(py) * hit_image_.stride);
  return (pixel[px] >> 24) > 0;
}

}  // namespace lullabo
