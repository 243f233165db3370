/*
 * Reads a JSON scene file into a library of art, text and clip symbols, with a root clip if the
 * file names one. SceneFileReader::parse runs a Parser, which takes in the imports first and then
 * resolves each symbol by name, building what it refers to on the way. A failed check throws a
 * Fault whose place is a path through the JSON; parse catches it, and LineFinder scans the text
 * again to turn that path into a line number. The set of open files, shared by nested Parsers,
 * stops circular imports, as building_ stops circular symbols.
 */
#include "platform/content/scene_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/content/svg_art.h"
#include "platform/safe_file.h"

namespace lullabo {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kMaxFrames = 100'000;
constexpr double kMaxInstances = 1e6;  // instances one clip may make: guards against nesting blow-ups
// The ranges of a pose's numbers (docs/scene-format.md): far beyond what any
// scene needs, and small enough that no product of them overflows a drawing.
constexpr double kMaxPosition = 100'000;  // x, y and an art's origin, in the symbol's units
constexpr double kMaxScale = 100;         // scale, scale_x, scale_y, either sign
constexpr double kMaxRotation = 36'000;   // degrees, either way
constexpr double kMaxTextSize = 1000;
constexpr const char* kFormatKey = "lullabo-scene";

// The place is a path such as "symbols.a.children[1].x", a "line L, column C", or empty for the
// file as a whole. SceneFileReader::parse looks up a line only for the first kind.
struct Fault {
  std::string place;
  std::string what;
};

[[noreturn]] void fail(const std::string& place, const std::string& what) { throw Fault{place, what}; }

std::optional<std::string> read_text(const fs::path& p) { return read_capped(p, kMaxSceneFileBytes).text; }

int to_frame(std::string_view s, const std::string& place) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end check refuses trailing characters, as in "5x". An empty text, as left by a dash with
  // nothing on one side, fails in from_chars.
  if (ec != std::errc{} || end != s.data() + s.size() || v < 1 || v > kMaxFrames)
    fail(place, "\"" + std::string(s) + "\" is not a frame number from 1 to " + std::to_string(kMaxFrames));
  return v;
}

// A whole number of frames from 1 to kMaxFrames (a JSON number, checked before it becomes an int).
bool is_frame_number(const json& j) {
  if (!j.is_number_integer()) return false;
  // Compared as a double because a JSON integer may be too large for an int and would come out as
  // some other number.
  const double v = j.get<double>();
  return v >= 1 && v <= kMaxFrames;
}

// "5", "1-24", "1-3,5-6" or a number.
std::vector<std::pair<int, int>> parse_frames(const json& j, int total, const std::string& place) {
  std::vector<std::pair<int, int>> out;
  if (j.is_number_integer()) {
    if (!is_frame_number(j)) fail(place, "must be a frame number from 1 to " + std::to_string(kMaxFrames));
    out.push_back({j.get<int>(), j.get<int>()});
  } else if (j.is_string()) {
    std::string_view rest = j.get_ref<const std::string&>();
    // "1-3,5-6" gives {1, 3} and {5, 6}. An empty part between two commas reaches to_frame and is
    // refused there.
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      const std::string_view part = rest.substr(0, comma);
      const size_t dash = part.find('-');
      const int first = to_frame(part.substr(0, dash), place);
      const int last = dash == std::string_view::npos ? first : to_frame(part.substr(dash + 1), place);
      out.push_back({first, last});
      rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
  } else {
    fail(place, "frames must be a number or a text such as \"1-24\"");
  }
  if (out.empty()) fail(place, "names no frames");
  // Runs must rise without sharing a frame: "1-3,4-6" passes, "1-3,3-5" fails at the second 3.
  // build_placement relies on this order when it takes the first and last runs as the ends of the
  // child's life.
  int previous = 0;
  for (const auto& [first, last] : out) {
    if (first < 1 || last < first)
      fail(place, "frames " + std::to_string(first) + "-" + std::to_string(last) + " are not a run of frames");
    if (last > total)
      fail(place, "frame " + std::to_string(last) + " is beyond the clip's " + std::to_string(total) + " frames");
    if (first <= previous) fail(place, "frame runs overlap or are out of order");
    previous = last;
  }
  return out;
}

std::string range_text(double lo, double hi) {
  std::ostringstream s;
  s << "must be a number from " << lo << " to " << hi;
  return s.str();
}

// An absent key returns the fallback without a range check. Read_pose uses that to inherit values
// from an earlier pose.
double number(const json& j, const char* key, double fallback, const std::string& place, double lo, double hi) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) fail(place + "." + key, "must be a number");
  const double v = it->get<double>();
  if (!std::isfinite(v) || v < lo || v > hi) fail(place + "." + key, range_text(lo, hi));
  return v;
}

Pose read_pose(const json& j, Pose base, const std::string& place) {
  base.x = number(j, "x", base.x, place, -kMaxPosition, kMaxPosition);
  base.y = number(j, "y", base.y, place, -kMaxPosition, kMaxPosition);
  // Sets both axes first, so that a single axis can then override it: scale 2 with scale_x 3 gives
  // 3 across and 2 down.
  if (j.contains("scale")) base.scale_x = base.scale_y = number(j, "scale", 1, place, -kMaxScale, kMaxScale);
  base.scale_x = number(j, "scale_x", base.scale_x, place, -kMaxScale, kMaxScale);
  base.scale_y = number(j, "scale_y", base.scale_y, place, -kMaxScale, kMaxScale);
  base.rotation = number(j, "rotation", base.rotation, place, -kMaxRotation, kMaxRotation);
  base.alpha = number(j, "alpha", base.alpha, place, 0, 1);
  return base;
}

bool flag(const json& j, const char* key, bool fallback, const std::string& place) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_boolean()) fail(place + "." + key, "must be true or false");
  return it->get<bool>();
}

// The place of a byte in a text: "line L, column C", both from 1.
std::string line_and_column(const std::string& text, std::size_t byte) {
  byte = std::min(byte, text.size());
  const std::size_t newline = byte == 0 ? std::string::npos : text.rfind('\n', byte - 1);
  const std::size_t column = newline == std::string::npos ? byte + 1 : byte - newline;
  const auto line = 1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(byte), '\n');
  // SceneFileReader::parse recognises this kind of place by its opening word "line ", so the two
  // must change together.
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where in the text the value at a place ("symbols.a.children[1].x") begins:
// its line, or that of the nearest enclosing value the text holds; 0 if
// not even the first step is found (a name with a '.' in it, say).
class LineFinder {
 public:
  // Keeps a reference to the text, which must outlive the finder.
  explicit LineFinder(const std::string& text) : t_(text) {}

  int line_of(const std::string& place) {
    std::vector<std::string> steps;  // names, and "[n]" for list entries
    for (size_t i = 0; i < place.size();) {
      if (place[i] == '.') {
        ++i;
        continue;
      }
      // "symbols.a.children[1].x" becomes symbols, a, children, [1] and x. A missing "]" makes the
      // end wrap to 0, which the test two lines on takes as the end of the place.
      const size_t end = place[i] == '[' ? place.find(']', i) + 1 : place.find_first_of(".[", i);
      steps.push_back(place.substr(i, end == std::string::npos ? std::string::npos : end - i));
      i = end == std::string::npos || end == 0 ? place.size() : end;
    }
    i_ = 0, line_ = 1;
    return find(steps, 0, 0);
  }

 private:
  // Goes down one step per call, with i_ at the start of the current value. `best` is the line of
  // the enclosing value, given back when the value here is not of the kind the step needs. If a
  // key or entry is missing, the answer is the line where the object or list that lacks it opens.
  int find(const std::vector<std::string>& steps, size_t depth, int best) {
    space();
    if (depth == steps.size() || i_ >= t_.size()) return depth == steps.size() ? line_ : best;
    const int here = line_;
    const std::string& step = steps[depth];
    if (t_[i_] == '{' && step.front() != '[') {
      ++i_;
      for (;;) {
        space();
        if (i_ >= t_.size() || t_[i_] != '"') return here;
        const std::string key = string();
        space();
        if (i_ < t_.size() && t_[i_] == ':') ++i_;
        if (key == step) return find(steps, depth + 1, here);
        skip();
        space();
        if (i_ >= t_.size() || t_[i_] != ',') return here;
        ++i_;
      }
    }
    if (t_[i_] == '[' && step.front() == '[') {
      // strtol stops at the "]", so "[12]" reads as 12.
      const long want = std::strtol(step.c_str() + 1, nullptr, 10);
      ++i_;
      for (long n = 0;; ++n) {
        space();
        if (i_ >= t_.size() || t_[i_] == ']') return here;
        if (n == want) return find(steps, depth + 1, here);
        skip();
        space();
        if (i_ >= t_.size() || t_[i_] != ',') return here;
        ++i_;
      }
    }
    return best;
  }
  // line_ must count each newline that i_ passes, so this, string() and skip() are the places that
  // move over text which may hold one.
  void space() {
    while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) line_ += t_[i_++] == '\n';
  }
  std::string string() {
    std::string out;
    for (++i_; i_ < t_.size() && t_[i_] != '"'; ++i_) {
      // Takes the character after a backslash as it stands, so that an escaped quote does not end
      // the string.
      if (t_[i_] == '\\' && i_ + 1 < t_.size()) ++i_;
      line_ += t_[i_] == '\n';
      out += t_[i_];
    }
    ++i_;
    return out;
  }
  void skip() {
    space();
    if (i_ >= t_.size()) return;
    if (t_[i_] == '"') {
      string();
      return;
    }
    if (t_[i_] != '{' && t_[i_] != '[') {
      while (i_ < t_.size() && !std::strchr(",}]", t_[i_]) && !std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
      return;
    }
    // Counts brackets until the value that opened first is closed. Strings are taken whole, so
    // brackets inside them do not count. The two kinds need no telling apart, because the text has
    // already passed the JSON parser.
    for (int depth = 0; i_ < t_.size();) {
      const char c = t_[i_];
      if (c == '"') {
        string();
        continue;
      }
      line_ += c == '\n';
      ++i_;
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return;
    }
  }

  const std::string& t_;
  size_t i_ = 0;
  int line_ = 1;
};

json parse_json(const std::string& text) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser counts the byte it stopped at from 1.
    fail(line_and_column(text, e.byte == 0 ? 0 : e.byte - 1), "not valid JSON");
  } catch (const json::out_of_range& e) {
    // A number too large for any type ('1e999'): found by its text, which the message quotes.
    const std::string what = e.what();
    // Takes what lies between the first and last quote marks of the message. With fewer than two
    // marks, or if the text does not hold the number in that form, the place stays empty.
    const size_t open = what.find('\''), close = what.rfind('\'');
    const size_t at = open < close ? text.find(what.substr(open + 1, close - open - 1)) : std::string::npos;
    fail(at == std::string::npos ? "" : line_and_column(text, at), "a number beyond every range");
  }
}

// A parser's message as one line: no trailing newline, no line breaks inside.
std::string one_line(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back()))) message.pop_back();
  return message;
}

// Reads a single file into lib_. An import gets a Parser and a library of its own but shares
// open_files_, so the whole chain of files being read is known at every depth. The references it
// is built with must outlive it.
class Parser {
 public:
  Parser(const SceneFileReader& reader, std::set<std::string>& open_files, SymbolLibrary& lib)
      : reader_(reader), open_files_(open_files), lib_(lib) {}

  std::shared_ptr<const ClipSymbol> parse(const std::string& path, const std::string& text) {
    // Set before anything else, since resolve_path works out imports and pictures from this file's
    // folder.
    path_ = path;
    const json doc = parse_json(text);
    if (!doc.is_object() || !doc.contains(kFormatKey))
      fail("", std::string("not a scene file (no \"") + kFormatKey + "\")");
    if (doc[kFormatKey] != 1) fail(kFormatKey, "unknown format version");
    // Imports come before the file's own symbols, which can then refer to imported names through
    // lib_.
    if (auto it = doc.find("import"); it != doc.end()) read_imports(*it);
    auto symbols = doc.find("symbols");
    if (symbols == doc.end() || !symbols->is_object()) fail("symbols", "missing or not an object");
    // Every name is entered before the first is resolved, so a symbol may refer to one that stands
    // later in the file. The pointers lead into doc and hold only until this call returns.
    for (const auto& [name, def] : symbols->items()) pending_.emplace(name, &def);
    for (const auto& [name, def] : symbols->items()) resolve(name, "symbols");
    auto root = doc.find("root");
    // A file without a root is a plain library of symbols and is no fault.
    if (root == doc.end()) return nullptr;
    if (!root->is_string()) fail("root", "must name a clip symbol");
    // The cast also gives null for art and text symbols, so only a clip can be the root.
    auto clip = std::dynamic_pointer_cast<const ClipSymbol>(lib_.find(root->get<std::string>()));
    if (!clip) fail("root", "\"" + root->get<std::string>() + "\" is not a clip symbol of this file");
    return clip;
  }

 private:
  fs::path resolve_path(const std::string& relative, const std::string& place) const {
    const fs::path rel(relative);
    if (rel.is_absolute()) fail(place, "paths are relative to the scene file");
    // From scenes/home.json, "../art/sun.svg" becomes art/sun.svg, while "../../sun.svg" becomes
    // ../sun.svg and is refused. Normalising moves any ".." that is left to the front, so looking
    // at the first part is enough.
    const fs::path inside = (fs::path(path_).parent_path() / rel).lexically_normal();
    if (inside.empty() || *inside.begin() == "..") fail(place, "\"" + relative + "\" lies outside the app's files");
    return inside;
  }

  void read_imports(const json& list) {
    if (!list.is_array()) fail("import", "must be a list of scene files");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = "import[" + std::to_string(i) + "]";
      if (!list[i].is_string()) fail(place, "must be a file name");
      const std::string file = resolve_path(list[i].get<std::string>(), place).generic_string();
      // The set holds the files on the way down to this one, so a name already in it closes a
      // circle, directly or through other files.
      if (!open_files_.insert(file).second) fail(place, "\"" + file + "\" imports itself");
      const auto text = read_text(fs::path(reader_.root_dir()) / file);
      if (!text) fail(place, "cannot read \"" + file + "\"");
      SymbolLibrary imported;
      Parser inner(reader_, open_files_, imported);
      try {
        inner.parse(file, *text);
      } catch (const Fault& f) {
        // Thrown again with the place of the import in this file, because the line is looked up in
        // this file's text. The inner place goes into the message instead.
        fail(place, "in \"" + file + "\": " + (f.place.empty() ? "" : f.place + ": ") + f.what);
      }
      // Taken out once read, so that two files may both import a third.
      open_files_.erase(file);
      // Where two imports define the same name, the one listed first keeps it.
      for (const auto& [name, symbol] : imported.all())
        if (!lib_.find(name)) lib_.add(symbol);
    }
  }

  // Gives the symbol of that name, building it if this file defines it and it is not built yet.
  // The file's own definitions are looked at before imported ones. `from` is the place of the
  // reference, where a missing or circular name is reported.
  SymbolPtr resolve(const std::string& name, const std::string& from) {
    auto it = pending_.find(name);
    if (it == pending_.end()) {
      if (SymbolPtr s = lib_.find(name)) return s;
      fail(from, "no symbol named \"" + name + "\"");
    }
    // A symbol found in lib_ may be an imported one of the same name, so built_ has to say that
    // this file's own is there.
    if (SymbolPtr s = built_.contains(name) ? lib_.find(name) : nullptr) return s;
    // If a holds b and b holds a, the second call for a finds it still in building_ and fails
    // instead of recursing for ever.
    if (!building_.insert(name).second) fail(from, "\"" + name + "\" contains itself");
    const std::string place = "symbols." + name;
    const json& def = *it->second;
    if (!def.is_object()) fail(place, "must be an object");
    // The key present decides the kind, "svg" before "text"; anything else has to pass as a clip.
    SymbolPtr made = def.contains("svg")    ? build_art(name, def, place)
                     : def.contains("text") ? build_text(name, def, place)
                                            : build_clip(name, def, place);
    building_.erase(name);
    built_.insert(name);
    lib_.add(made);
    return made;
  }

  SymbolPtr build_art(const std::string& name, const json& def, const std::string& place) {
    if (!def["svg"].is_string()) fail(place + ".svg", "must be a file name");
    const fs::path file = resolve_path(def["svg"].get<std::string>(), place + ".svg");
    const auto text = read_text(fs::path(reader_.root_dir()) / file);
    if (!text) fail(place + ".svg", "cannot read \"" + file.generic_string() + "\"");
    // The registration point: the view box's own origin, its centre, or a given point.
    const auto o = def.find("origin");
    const bool centred = o != def.end() && *o == "center";
    const auto in_range = [](const json& v) {
      return v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) <= kMaxPosition;
    };
    // Checks type and range before the numbers are read, as the parse below takes them without
    // further checks.
    const bool given = o != def.end() && o->is_array() && o->size() == 2 && in_range((*o)[0]) && in_range((*o)[1]);
    std::string error;
    const auto art =
        centred ? SvgArt::parse_centred(*text, &error)
                : SvgArt::parse(*text, given ? Point{(*o)[0].get<double>(), (*o)[1].get<double>()} : Point{}, &error);
    if (!art) fail(place + ".svg", "\"" + file.generic_string() + "\": " + one_line(error));
    // Comes after the picture's own check, so a file with both faults reports the picture first.
    // Until then a bad origin stands as the zero point.
    if (o != def.end() && !centred && !given)
      fail(place + ".origin", "must be [x, y] (each from " + std::to_string(int(-kMaxPosition)) + " to " +
                                  std::to_string(int(kMaxPosition)) + ") or \"center\"");
    weights_[name] = 1;
    return std::make_shared<ArtSymbol>(name, std::move(art));
  }

  SymbolPtr build_text(const std::string& name, const json& def, const std::string& place) {
    if (!def["text"].is_string()) fail(place + ".text", "must be a text");
    const auto font = def.find("font");
    if (font == def.end() || !font->is_string()) fail(place + ".font", "must name a font");
    TextFormat format;
    // The range lets zero and negative sizes through so that the next line can report them in
    // plainer words.
    format.size = number(def, "size", format.size, place, -kMaxTextSize, kMaxTextSize);
    if (format.size <= 0) fail(place + ".size", "must be above 0");
    if (auto c = def.find("color"); c != def.end()) format.color = colour(*c, place + ".color");
    weights_[name] = 1;
    return std::make_shared<TextSymbol>(name, def["text"].get<std::string>(), font->get<std::string>(), format,
                                        reader_.fonts());
  }

  static std::uint32_t colour(const json& j, const std::string& place) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    std::uint32_t v = 0;
    // from_chars stops at the first character that is no hex digit, so reaching the end proves all
    // six are. A value that is not a text became an empty string above and fails on its length.
    const bool ok =
        s.size() == 7 && s[0] == '#' && std::from_chars(s.data() + 1, s.data() + 7, v, 16).ptr == s.data() + 7;
    if (!ok) fail(place, "must be a colour such as \"#3E2F3A\"");
    return v;
  }

  SymbolPtr build_clip(const std::string& name, const json& def, const std::string& place) {
    const auto frames_it = def.find("frames");
    if (frames_it == def.end()) fail(place, "neither \"svg\" art, \"text\" nor a clip with \"frames\"");
    if (!is_frame_number(*frames_it))
      fail(place + ".frames", "must be a whole number from 1 to " + std::to_string(kMaxFrames));
    const int total = frames_it->get<int>();
    std::vector<Placement> placements;
    double weight = 1;
    if (auto children = def.find("children"); children != def.end()) {
      if (!children->is_array()) fail(place + ".children", "must be a list");
      for (size_t i = 0; i < children->size(); ++i) {
        const std::string at = place + ".children[" + std::to_string(i) + "]";
        placements.push_back(build_placement((*children)[i], total, at));
        // A clip weighs 1 plus the weights of its children: ten copies of a clip that holds ten
        // pictures weigh 1 + 10 × 11 = 111. build_placement has resolved the child by now, which
        // is when a symbol of this file gets its weight.
        weight += weights_[placements.back().symbol->name()];
        if (weight > kMaxInstances) fail(at, "the clip would make too many instances");
      }
    }
    weights_[name] = weight;
    return std::make_shared<ClipSymbol>(name, total, std::move(placements));
  }

  Placement build_placement(const json& c, int total, const std::string& place) {
    if (!c.is_object()) fail(place, "must be an object");
    auto sym = c.find("symbol");
    if (sym == c.end() || !sym->is_string()) fail(place + ".symbol", "missing");
    Placement p;
    p.symbol = resolve(sym->get<std::string>(), place + ".symbol");
    if (auto n = c.find("name"); n != c.end()) {
      if (!n->is_string()) fail(place + ".name", "must be a text");
      p.name = n->get<std::string>();
      if (p.name.find('.') != std::string::npos) fail(place + ".name", "instance names may not contain '.'");
    }
    p.plays = flag(c, "plays", true, place);
    p.visible = flag(c, "visible", true, place);
    const auto runs = c.contains("frames") ? parse_frames(c["frames"], total, place + ".frames")
                                           : std::vector<std::pair<int, int>>{{1, total}};
    // Keyframes over the child's whole life; each run of frames takes the ones inside it.
    Span all{runs.front().first, runs.back().second, {}};
    const Pose base = read_pose(c, {}, place);
    // The child's own pose serves as a key on its first frame, so there is a pose to start from
    // even without "keys".
    all.keys.push_back({all.first, base, true});
    if (auto keys = c.find("keys"); keys != c.end()) {
      if (!keys->is_array()) fail(place + ".keys", "must be a list");
      Pose previous = base;
      for (size_t k = 0; k < keys->size(); ++k) {
        const std::string at = place + ".keys[" + std::to_string(k) + "]";
        const json& key = (*keys)[k];
        if (!key.is_object() || !key.contains("frame") || !is_frame_number(key["frame"]))
          fail(at, "a keyframe needs a \"frame\" number from 1 to " + std::to_string(kMaxFrames));
        const int frame = key["frame"].get<int>();
        const bool inside =
            std::any_of(runs.begin(), runs.end(), [&](auto r) { return frame >= r.first && frame <= r.second; });
        if (!inside) fail(at, "frame " + std::to_string(frame) + " is not one on which the child is shown");
        // Frames must rise strictly, except that the first key may stand on the child's first
        // frame, where it replaces the base pose.
        if (frame <= all.keys.back().frame && !(k == 0 && frame == all.first))
          fail(at, "keyframes must stand in frame order");
        // Each key starts from the one before, so it need name only what changes; a key with just
        // an x keeps the previous y, scale, rotation and alpha.
        previous = read_pose(key, previous, at);
        const Keyframe made{frame, previous, !flag(key, "hold", false, at)};
        if (frame == all.first) all.keys.front() = made;
        else all.keys.push_back(made);
      }
    }
    for (const auto& [first, last] : runs) {
      // Each run opens with a key of its own, holding the pose the whole life has on that frame.
      // With runs 1-4 and 7-10 and keys at 1, 3 and 10, the first run gets keys at 1 and 3, and
      // the second one made at 7 and the one at 10.
      Span s{first, last, {{first, all.pose_at(first), true}}};
      for (const Keyframe& k : all.keys) {
        // A key right on the run's first frame is not added again, but its "hold" has to carry
        // over to the opening key.
        if (k.frame == first) s.keys.front().tween = k.tween;
        if (k.frame > first && k.frame <= last) s.keys.push_back(k);
      }
      p.spans.push_back(std::move(s));
    }
    return p;
  }

  const SceneFileReader& reader_;
  std::set<std::string>& open_files_;
  SymbolLibrary& lib_;
  std::string path_;
  // Points into the JSON document that parse() owns, so it is of use only while that call runs.
  std::map<std::string, const json*> pending_;
  std::set<std::string> building_, built_;
  std::map<std::string, double> weights_;
};

}  // namespace

SceneFileResult SceneFileReader::parse(const std::string& path, const std::string& text) const {
  auto file = std::make_shared<SceneFile>();
  file->path = path;
  // Normalised in the same way as resolve_path does it, so that a file importing itself is
  // recognised by its name.
  std::set<std::string> open_files{fs::path(path).lexically_normal().generic_string()};
  try {
    Parser parser(*this, open_files, file->symbols);
    file->root = parser.parse(path, text);
  } catch (const Fault& f) {
    if (f.place.empty() || f.place.rfind("line ", 0) == 0)
      return {nullptr, path + ": " + (f.place.empty() ? "" : f.place + ": ") + f.what};
    // 0 means that no line was found, and the message then gives the place alone.
    const int line = LineFinder(text).line_of(f.place);
    return {nullptr, path + ": " + (line ? "line " + std::to_string(line) + ": " : "") + f.place + ": " + f.what};
  } catch (const json::exception& e) {
    // An error the JSON library raises itself carries no place, so only its own message follows
    // the path.
    return {nullptr, path + ": " + e.what()};
  }
  return {std::move(file), {}};
}

SceneFileResult SceneFileReader::read(const std::string& path) const {
  const auto text = read_text(fs::path(root_dir_) / path);
  if (!text) return {nullptr, path + ": cannot read the file"};
  // Passes on the path relative to the root folder, not the full one, since resolve_path builds on
  // it and the root is joined again for each file read.
  return parse(path, *text);
}

}  // namespace lullabo
