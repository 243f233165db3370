// Library symbols: immutable definitions that screens and scene files make
// instances of. A clip symbol's frames are data: which child instances exist
// on which frames, their keyframed poses, and whether each child clip plays
// by itself. Instances hold only their own state.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art.h"
#include "platform/display_object.h"
#include "platform/text_field.h"

namespace lullabo {

class Symbol : public std::enable_shared_from_this<Symbol> {
 public:
  explicit Symbol(std::string name) : name_(std::move(name)) {}
  virtual ~Symbol() = default;
  const std::string& name() const { return name_; }
  virtual DisplayPtr instantiate() const = 0;

 private:
  std::string name_;
};
using SymbolPtr = std::shared_ptr<const Symbol>;

struct Keyframe {
  int frame = 1;
  Pose pose;
  bool tween = true;  // interpolate linearly towards the next keyframe; false holds the pose
};

// A run of consecutive frames during which one instance lives.
struct Span {
  int first = 1;
  int last = 1;
  std::vector<Keyframe> keys;  // sorted by frame; the first lies on `first`

  bool covers(int frame) const { return frame >= first && frame <= last; }
  Pose pose_at(int frame) const;
};

// One child of a clip's timeline.
struct Placement {
  std::string name;  // instance name; may be empty
  SymbolPtr symbol;
  std::vector<Span> spans;  // in frame order, not overlapping
  bool plays = true;        // a child clip plays by itself, or waits on frame 1
  bool visible = true;      // false for markers that code reads but nobody sees

  int span_at(int frame) const;  // -1 when absent on that frame
};

class ClipSymbol final : public Symbol {
 public:
  ClipSymbol(std::string name, int frames, std::vector<Placement> placements);
  int total_frames() const { return frames_; }
  const std::vector<Placement>& placements() const { return placements_; }
  DisplayPtr instantiate() const override;

 private:
  int frames_;
  std::vector<Placement> placements_;  // bottom first
};

class ArtSymbol final : public Symbol {
 public:
  ArtSymbol(std::string name, std::shared_ptr<const Art> art) : Symbol(std::move(name)), art_(std::move(art)) {}
  const std::shared_ptr<const Art>& art() const { return art_; }
  DisplayPtr instantiate() const override;

 private:
  std::shared_ptr<const Art> art_;
};

// Embedded fonts by name, as the host provides them.
using FontSource = std::function<std::shared_ptr<const Font>(std::string_view name)>;

// A line of text drawn in an embedded font, made as a text field that code
// may change. The font is looked up when an instance is made, on the event
// thread; without a source (or a font of that name) a stand-in measures the text.
class TextSymbol final : public Symbol {
 public:
  TextSymbol(std::string name, std::string text, std::string font, TextFormat format, FontSource fonts)
      : Symbol(std::move(name)),
        text_(std::move(text)),
        font_(std::move(font)),
        format_(std::move(format)),
        fonts_(std::move(fonts)) {}
  const std::string& text() const { return text_; }
  DisplayPtr instantiate() const override;

 private:
  std::string text_;
  std::string font_;
  TextFormat format_;
  FontSource fonts_;
};

// Symbols by name, as a scene file or the app's library provides them.
class SymbolLibrary {
 public:
  void add(SymbolPtr symbol);
  SymbolPtr find(std::string_view name) const;
  // A new instance of the named symbol, or nullptr when there is none.
  DisplayPtr create(std::string_view name) const;
  // The same, but an empty sprite stands in for a symbol there is none of,
  // with a debug line naming it; an empty library says nothing, since the
  // file it comes from is missing and has been reported once already.
  DisplayPtr create_or_stand_in(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> create_as(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(create(name));
  }
  const std::map<std::string, SymbolPtr, std::less<>>& all() const { return symbols_; }

 private:
  std::map<std::string, SymbolPtr, std::less<>> symbols_;
};

}  // namespace lullabo
