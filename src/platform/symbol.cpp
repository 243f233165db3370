/*
 * Turns symbol definitions into display objects and works out a timeline child's span and pose on
 * a given frame. The library finds a symbol by name and calls its instantiate(), which builds a
 * new clip, graphic or text field and gives it the symbol's name.
 */
#include "platform/symbol.h"

#include "platform/clip.h"
#include "platform/debug.h"
#include "platform/graphic.h"

namespace lullabo {

// Needs at least one key. `prev` trails the loop as the last key at or before `frame`; past the
// final key, that key's pose holds.
Pose Span::pose_at(int frame) const {
  const Keyframe* prev = &keys.front();
  for (const Keyframe& k : keys) {
    if (k.frame > frame) {
      // Equal frames mean `frame` lies before the first key: its pose is used, and the division
      // below never sees zero.
      if (!prev->tween || k.frame == prev->frame) return prev->pose;
      // Between keys on frames 1 and 5, frame 2 gives t = 0.25, so x going from 10 to 30 becomes
      // 15.
      const double t = double(frame - prev->frame) / double(k.frame - prev->frame);
      auto mix = [t](double a, double b) { return a + (b - a) * t; };
      const Pose& a = prev->pose;
      const Pose& b = k.pose;
      return {mix(a.x, b.x),
              mix(a.y, b.y),
              mix(a.scale_x, b.scale_x),
              mix(a.scale_y, b.scale_y),
              mix(a.rotation, b.rotation),
              mix(a.alpha, b.alpha)};
    }
    prev = &k;
  }
  return prev->pose;
}

int Placement::span_at(int frame) const {
  for (size_t i = 0; i < spans.size(); ++i)
    if (spans[i].covers(frame)) return static_cast<int>(i);
  return -1;
}

ClipSymbol::ClipSymbol(std::string name, int frames, std::vector<Placement> placements)
    : Symbol(std::move(name)), frames_(frames < 1 ? 1 : frames), placements_(std::move(placements)) {}

DisplayPtr ClipSymbol::instantiate() const {
  // shared_from_this() throws unless a shared_ptr already owns this symbol.
  auto clip = std::make_shared<Clip>(std::static_pointer_cast<const ClipSymbol>(shared_from_this()));
  clip->set_symbol_name(name());
  return clip;
}

DisplayPtr ArtSymbol::instantiate() const {
  auto g = std::make_shared<Graphic>(art_);
  g->set_symbol_name(name());
  return g;
}

DisplayPtr TextSymbol::instantiate() const {
  TextFormat format = format_;
  // The source's answer replaces the format's own font even when it is null.
  if (fonts_) format.font = fonts_(font_);
  if (!format.font) format.font = std::make_shared<FixedPitchFont>();
  auto t = std::make_shared<TextField>(std::move(format));
  t->set_text(text_);
  t->set_symbol_name(name());
  return t;
}

void SymbolLibrary::add(SymbolPtr symbol) {
  // Copied before `symbol` is moved from; a later symbol of the same name replaces the earlier
  // one.
  std::string key = symbol->name();
  symbols_.insert_or_assign(std::move(key), std::move(symbol));
}

SymbolPtr SymbolLibrary::find(std::string_view name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

DisplayPtr SymbolLibrary::create(std::string_view name) const {
  SymbolPtr s = find(name);
  return s ? s->instantiate() : nullptr;
}

DisplayPtr SymbolLibrary::create_or_stand_in(std::string_view name) const {
  if (DisplayPtr o = create(name)) return o;
  if (!symbols_.empty()) debug_line("Library symbol " + std::string(name) + " is missing");
  return std::make_shared<Sprite>();
}

}  // namespace lullabo
