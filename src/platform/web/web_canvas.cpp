/*
 * Turns a walk of the display tree into one flat list of doubles for the page to draw. draw()
 * clears the list, the walk calls back into the drawing methods, each of which appends an opcode
 * and its operands, and the list goes over in a single call. Texts are sent separately, ahead of
 * that call, and the list names them by number. The operand order here must match what the page
 * reads.
 */
#include "platform/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <emscripten.h>

#include "platform/content/svg_art.h"
#include "platform/solid_art.h"
#include "platform/text_field.h"
#include "platform/web/web_art.h"

EM_JS(void, lullabo_js_draw, (const double* commands, int count), { LullaboPage.draw(commands, count); });
EM_JS(void, lullabo_js_text_set,
      (int id, const char* text, const char* font, double size, int bold, int color, double outline, int outline_color),
      { LullaboPage.textSet(id, UTF8ToString(text), UTF8ToString(font), size, bold, color, outline, outline_color); });
EM_JS(void, lullabo_js_text_free, (int id), { LullaboPage.textFree(id); });

namespace lullabo {
namespace {

// The commands, as the page reads them (page/runtime.js).
enum Op { kArt = 1, kText = 2, kClip = 3, kNoClip = 4, kMaskBegin = 5, kMaskEnd = 6, kSolid = 7 };

double bucket(double scale, int per_octave) {
  scale = std::max(scale, WebCanvas::kMinRasterScale);
  return std::exp2(std::ceil(std::log2(scale) * per_octave - 1e-9) / per_octave);
}

}  // namespace

double WebCanvas::raster_scale(const Art& art, const Matrix& m) {
  // The lengths of the transformed unit axes; the larger one serves when the two differ, so
  // neither axis is short of pixels.
  const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  const Rect& b = art.bounds();
  double s = bucket(scale, kBucketsPerOctave);
  // Large art wastes more pixels on a coarse step: 1000 by 500 at 1.1 would take about 707,000 at
  // 1.19, over the limit, so it gets 1.14 instead.
  if (b.width * b.height * s * s > kFineBucketPixels) s = bucket(scale, kFineBucketsPerOctave);
  const double longest = std::max(b.width, b.height);
  // Art 5000 long at scale 1 is held to 4096 / 5000 = 0.8192.
  return longest * s > kMaxRasterSide ? kMaxRasterSide / longest : s;
}

void WebCanvas::draw(const DisplayObject& root) {
  commands_.clear();
  draw_tree(root, *this);
  lullabo_js_draw(commands_.data(), int(commands_.size()));
  // Only after the page has drawn, since the list may name a text that is about to be freed.
  release_gone_texts();
}

void WebCanvas::put_matrix(const Matrix& m) { commands_.insert(commands_.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty}); }

// kArt or kSolid, then the id and raster scale (SVG) or the colour and 0 (solid), bounds, transform.
bool WebCanvas::put_art(const Art& art, const Matrix& m) {
  // Art of another kind returns false before anything is appended, so the list stays well formed.
  // Alpha is left to draw_art(), as mask pieces carry none.
  const Rect& b = art.bounds();
  if (const auto* svg = dynamic_cast<const SvgArt*>(&art))
    commands_.insert(commands_.end(), {double(kArt), double(web_art_id(*svg)), raster_scale(art, m)});
  else if (const auto* solid = dynamic_cast<const SolidArt*>(&art))
    commands_.insert(commands_.end(), {double(kSolid), double(solid->color()), 0.0});
  else return false;
  commands_.insert(commands_.end(), {b.x, b.y, b.width, b.height});
  put_matrix(m);
  return true;
}

void WebCanvas::draw_art(const std::shared_ptr<const Art>& art, const Matrix& to_screen, double alpha) {
  if (put_art(*art, to_screen)) commands_.push_back(alpha);
}

int WebCanvas::text_id(const TextField& text) {
  TextEntry& e = texts_[&text];
  const auto owner = text.weak_from_this();
  // A new field can get the address of a destroyed one, and even the same revision, and would then
  // show the old text. Comparing owners both ways tells them apart. A field that no shared_ptr
  // holds has no owner to compare, so it is sent at each draw.
  const bool same_owner = !e.owner.owner_before(owner) && !owner.owner_before(e.owner) && !owner.expired();
  if (!same_owner || !e.id || e.revision != text.revision()) {
    // A changed text keeps its number, so the page replaces what it held under it.
    if (!e.id) e.id = next_text_id_++;
    e.owner = owner, e.revision = text.revision();
    const TextFormat& f = text.format();
    lullabo_js_text_set(e.id, text.text().c_str(), f.font ? f.font->name().c_str() : "", f.size, f.bold, int(f.color),
                        f.outline, int(f.outline_color));
  }
  return e.id;
}

void WebCanvas::release_gone_texts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.owner.expired()) {
      lullabo_js_text_free(it->second.id);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void WebCanvas::draw_text(const TextField& text, const Matrix& to_screen, double alpha) {
  if (text.text().empty()) return;
  commands_.insert(commands_.end(), {double(kText), double(text_id(text))});
  put_matrix(to_screen);
  commands_.push_back(alpha);
}

void WebCanvas::set_clip(const std::optional<Rect>& r) {
  if (!r) {
    commands_.push_back(kNoClip);
    return;
  }
  commands_.insert(commands_.end(), {double(kClip), r->x, r->y, r->width, r->height});
}

void WebCanvas::begin_mask(const std::vector<MaskPiece>& pieces, const Rect& area) {
  commands_.insert(commands_.end(),
                   {double(kMaskBegin), area.empty ? 0.0 : 1.0, area.x, area.y, area.width, area.height});
  // The count is filled in as pieces are accepted, since put_art() may refuse some. It is kept as
  // an index because appending can move the vector's storage.
  const std::size_t count_at = commands_.size();
  commands_.push_back(0);
  for (const MaskPiece& p : pieces)
    if (put_art(*p.art, p.to_screen)) ++commands_[count_at];
}

void WebCanvas::end_mask() { commands_.push_back(kMaskEnd); }

}  // namespace lullabo
