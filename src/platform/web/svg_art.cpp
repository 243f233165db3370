// SvgArt in the browser: the page decodes the SVG as an image and rasterises
// it; bounds come from the view box as on the desktop, and taps from the hit
// data the desktop build made of the same text.
#include "platform/content/svg_art.h"

#include <algorithm>
#include <cctype>
#include <emscripten.h>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/debug.h"
#include "platform/number.h"
#include "platform/web/web_art.h"

EM_JS(int, lullabo_js_art_new, (const char* svg, int length, double width, double height),
      { return LullaboPage.artNew(UTF8ToString(svg, length), width, height); });
EM_JS(void, lullabo_js_art_free, (int id), { LullaboPage.artFree(id); });
EM_JS(int, lullabo_js_art_pending, (), { return LullaboPage.artPending(); });

namespace lullabo {
namespace {

// Created at first use and empty until load_hit_table() succeeds; open() looks up each art here.
HitTable& table() {
  static HitTable t;
  return t;
}

// The numbers of an attribute of the root <svg> element ("0 0 10 20"), or nothing.
std::vector<double> root_attribute(const std::string& svg, std::string_view name) {
  const std::size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  // Only the root's opening tag is searched, so a viewBox or width on an inner element is not
  // taken for the root's.
  const std::size_t close = svg.find('>', open);
  const std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string::npos) {
    // A match counts only after white space and before ="; thus "width" is not found inside
    // "stroke-width", and the search goes on behind it.
    const bool whole =
        at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) && tag.compare(at + name.size(), 2, "=\"") == 0;
    if (!whole) {
      at += name.size();
      continue;
    }
    const std::size_t from = at + name.size() + 2, to = tag.find('"', from);
    std::string value = tag.substr(from, to - from);
    // Commas separate numbers as spaces do: "0,0,10,20" reads as four.
    std::replace(value.begin(), value.end(), ',', ' ');
    std::istringstream words(value);
    std::vector<double> out;
    for (std::string w; words >> w;) {
      // "24px" reads as 24. One word that is no number makes the whole attribute count as absent,
      // so open() never works with half a box.
      if (w.size() > 2 && w.compare(w.size() - 2, 2, "px") == 0) w.resize(w.size() - 2);
      const std::optional<double> n = parse_number(w);
      if (!n) return {};
      out.push_back(*n);
    }
    return out;
  }
  return {};
}

}  // namespace

bool load_hit_table(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::optional<HitTable> t = HitTable::parse(s.str());
  // The old table is replaced only once the new one has parsed, so a failed load leaves it as it
  // was.
  if (!t) return false;
  table() = std::move(*t);
  return true;
}

const HitTable& hit_table() { return table(); }

int web_art_pending() { return lullabo_js_art_pending(); }

// Owns the page's image for one art and frees it with the art; 0 means there is none to free.
struct SvgArt::Handle {
  int id = 0;
  ~Handle() {
    if (id) lullabo_js_art_free(id);
  }
};

int web_art_id(const SvgArt& art) { return art.handle_->id; }

// Shared by both parse functions. The origin comes from a function because a centred one is known
// only after the box has been read. On failure it returns null, with the reason in error if the
// caller gave one, and the page is not asked for anything.
template <class OriginOf>
std::shared_ptr<SvgArt> SvgArt::open(const std::string& svg, OriginOf origin_of, std::string* error) {
  if (svg.find("<svg") == std::string::npos) {
    if (error) *error = "not an SVG document";
    return nullptr;
  }
  // Four numbers in the viewBox win over width and height, which are read only without them and
  // must then both be positive.
  std::vector<double> vb = root_attribute(svg, "viewBox");
  if (vb.size() != 4) {
    const std::vector<double> w = root_attribute(svg, "width"), h = root_attribute(svg, "height");
    if (w.size() != 1 || h.size() != 1 || w[0] <= 0 || h[0] <= 0) {
      if (error) *error = "the SVG has neither a viewBox nor a size in pixels";
      return nullptr;
    }
    vb = {0, 0, w[0], h[0]};
  }
  if (vb[2] <= 0 || vb[3] <= 0) {
    if (error) *error = "the SVG's viewBox is empty";
    return nullptr;
  }
  const Rect box = Rect::from(vb[0], vb[1], vb[2], vb[3]);
  const Point origin = origin_of(box);
  auto handle = std::make_unique<Handle>();
  handle->id = lullabo_js_art_new(svg.data(), int(svg.size()), box.width, box.height);
  // Bounds are the box seen from the origin: a 40 by 20 box at 0,0 with its origin at the centre
  // (20,10) starts at -20,-10.
  auto art = std::shared_ptr<SvgArt>(
      new SvgArt(std::move(handle), Rect::from(box.x - origin.x, box.y - origin.y, box.width, box.height)));
  const Rect& b = art->bounds();
  // Found by a hash of the text, so the SVG must be the same text the table was made from; an
  // edited one falls to the branch below.
  if (std::optional<SvgHitData> d = table().find(svg_text_hash(svg))) {
    art->hit_alpha_ = std::move(d->alpha);
    art->hit_width_ = d->width, art->hit_height_ = d->height, art->hit_scale_ = d->scale;
    // The table keeps the ink relative to the top left corner of the bounds; here it moves into
    // the art's own coordinates. hit_data() does the reverse.
    if (!d->ink.empty) art->ink_ = Rect::from(b.x + d->ink.x, b.y + d->ink.y, d->ink.width, d->ink.height);
    art->fills_ = d->fills;
  } else {
    // Art the build did not see: taps over its bounds, drawn over all of them.
    art->hit_alpha_ = {0xFF};
    // With a single opaque pixel, covers() clamps every point inside the bounds onto it.
    art->hit_width_ = art->hit_height_ = 1;
    art->hit_scale_ = 1 / std::max(b.width, b.height);
    art->ink_ = b;
  }
  // Spends both flags: a later call_once on either will not run its function, so the values set
  // above stay.
  std::call_once(art->hit_once_, [] {});
  std::call_once(art->fills_once_, [] {});
  return art;
}

std::shared_ptr<SvgArt> SvgArt::parse(const std::string& svg, Point origin, std::string* error) {
  return open(
      svg, [origin](const Rect&) { return origin; }, error);
}

std::shared_ptr<SvgArt> SvgArt::parse_centred(const std::string& svg, std::string* error) {
  return open(
      svg,
      [](const Rect& vb) {
        return Point{vb.x + vb.width / 2, vb.y + vb.height / 2};
      },
      error);
}

SvgArt::SvgArt(std::unique_ptr<Handle> handle, Rect bounds) : Art(bounds), handle_(std::move(handle)) {}

// Defined here, where Handle is a complete type, as unique_ptr needs it to be to delete one.
SvgArt::~SvgArt() = default;

// Nothing to make: open() has already filled the hit image.
void SvgArt::make_hit_image() const {}

Rect SvgArt::ink_bounds() const { return ink_; }

bool SvgArt::fills_bounds() const { return fills_; }

// The page draws such art as it draws any other.
std::optional<std::uint32_t> SvgArt::plain_colour() const { return plain_; }

SvgHitData SvgArt::hit_data() const {
  SvgHitData out{hit_scale_, hit_width_, hit_height_, hit_alpha_, ink_, fills_};
  if (!ink_.empty) out.ink = Rect::from(ink_.x - bounds().x, ink_.y - bounds().y, ink_.width, ink_.height);
  return out;
}

bool SvgArt::covers(Point p) const {
  if (!bounds().contains(p)) return false;
  // With bounds starting at -20 and a scale of 0.5, x = 10 falls in column 15. The clamp keeps a
  // point on the far edge from indexing one past the last column or row.
  const int px = std::clamp(int((p.x - bounds().x) * hit_scale_), 0, hit_width_ - 1);
  const int py = std::clamp(int((p.y - bounds().y) * hit_scale_), 0, hit_height_ - 1);
  // One byte a pixel, row after row; the faintest alpha above 0 takes the tap.
  return hit_alpha_[size_t(py) * hit_width_ + px] > 0;
}

}  // namespace lullabo
