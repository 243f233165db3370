/*
 * Turns effect recipes from JSON into Recipe values and works out their timing. parse_recipe reads
 * a recipe's parts and replaces each "use" part by the parts of the recipe it names, parsed
 * recursively and changed by varied(), so the result holds sound parts only. recipe_closure
 * follows the same references but collects just the names. part_end and recipe_duration give the
 * times by which the renderer sizes its audio. While parsing, unknown names throw
 * std::runtime_error and missing required keys an exception of the JSON library.
 */
#include "sfx/recipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace lullabo::sfx {

namespace {

using nlohmann::json;

// A plain number is a constant; otherwise the value is a list of [time, value] pairs, sorted here
// because Contour::at searches them by time. An empty list gives an empty contour.
Contour contour(const json& j, bool exponential) {
  if (j.is_number()) return Contour(j.get<double>());
  std::vector<std::pair<double, double>> points;
  for (const json& p : j) points.emplace_back(p.at(0).get<double>(), p.at(1).get<double>());
  std::sort(points.begin(), points.end());
  return Contour(std::move(points), exponential);
}

PartType part_type(const std::string& s) {
  if (s == "tone") return PartType::kTone;
  if (s == "fm") return PartType::kFm;
  if (s == "noise") return PartType::kNoise;
  if (s == "voice") return PartType::kVoice;
  if (s == "crackle") return PartType::kCrackle;
  if (s == "gm") return PartType::kGm;
  throw std::runtime_error("effects: unknown part type " + s);
}

Oscillator::Wave wave(const std::string& s) {
  if (s == "sine") return Oscillator::Wave::kSine;
  if (s == "triangle") return Oscillator::Wave::kTriangle;
  if (s == "saw") return Oscillator::Wave::kSaw;
  if (s == "square") return Oscillator::Wave::kSquare;
  throw std::runtime_error("effects: unknown wave " + s);
}

Noise::Color color(const std::string& s) {
  if (s == "white") return Noise::Color::kWhite;
  if (s == "pink") return Noise::Color::kPink;
  if (s == "brown") return Noise::Color::kBrown;
  throw std::runtime_error("effects: unknown noise colour " + s);
}

Biquad::Type filter_type(const std::string& s) {
  if (s == "lowpass") return Biquad::Type::kLowPass;
  if (s == "highpass") return Biquad::Type::kHighPass;
  if (s == "bandpass") return Biquad::Type::kBandPass;
  throw std::runtime_error("effects: unknown filter " + s);
}

// Reads `key` into `out` if present; otherwise `out` keeps its default.
template <typename T>
void opt(const json& j, const char* key, T& out) {
  if (j.contains(key)) out = j.at(key).get<T>();
}

// Must name each key that parse_part reads. The array size has to match the list too, as an
// unfilled entry would be a null pointer that the comparison below cannot take.
constexpr std::array<const char*, 26> kPartKeys{
    "type",    "at",      "length", "repeat",    "every",   "repeat_pitch", "repeat_gain_db",
    "gain_db", "env",     "wave",   "harmonics", "freq",    "vibrato",      "tremolo",
    "ratio",   "index",   "color",  "filter",    "density", "vowels",       "formant_shift",
    "breath",  "program", "drums",  "notes",     "comment"};

// The requested recipe has depth 0, so a chain of five recipes is accepted and a sixth is refused.
// This also ends recipes that use each other in a circle.
constexpr int kMaxUseDepth = 4;

// Without this a misspelt key would silently leave its field at the default.
void reject_unknown_keys(const json& j) {
  for (const auto& [key, value] : j.items())
    if (std::find_if(kPartKeys.begin(), kPartKeys.end(), [&](const char* k) { return key == k; }) == kPartKeys.end())
      throw std::runtime_error("effects: unknown key \"" + key + "\" in a part");
}

Part parse_part(const json& j) {
  reject_unknown_keys(j);
  Part p;
  p.type = part_type(j.at("type").get<std::string>());
  opt(j, "at", p.at);
  opt(j, "length", p.length);
  opt(j, "repeat", p.repeat);
  opt(j, "every", p.every);
  opt(j, "repeat_pitch", p.repeat_pitch);
  opt(j, "repeat_gain_db", p.repeat_gain_db);
  opt(j, "gain_db", p.gain_db);
  if (j.contains("env")) {
    const json& e = j.at("env");
    opt(e, "attack", p.envelope.attack);
    opt(e, "decay", p.envelope.decay);
    opt(e, "sustain", p.envelope.sustain);
    opt(e, "release", p.envelope.release);
  }
  if (j.contains("wave")) p.wave = wave(j.at("wave").get<std::string>());
  opt(j, "harmonics", p.harmonics);
  if (j.contains("freq")) p.freq = contour(j.at("freq"), true);
  if (j.contains("vibrato")) {
    p.vibrato_rate = j.at("vibrato").at(0).get<double>();
    p.vibrato_depth = j.at("vibrato").at(1).get<double>();
  }
  if (j.contains("tremolo")) {
    p.tremolo_rate = j.at("tremolo").at(0).get<double>();
    p.tremolo_depth = j.at("tremolo").at(1).get<double>();
  }
  opt(j, "ratio", p.ratio);
  if (j.contains("index")) p.index = contour(j.at("index"), false);
  if (j.contains("color")) p.color = color(j.at("color").get<std::string>());
  if (j.contains("filter")) {
    const json& f = j.at("filter");
    FilterSettings filter;
    filter.type = filter_type(f.at("type").get<std::string>());
    filter.freq = contour(f.at("freq"), true);
    opt(f, "q", filter.q);
    p.filter = filter;
  }
  if (j.contains("density")) p.density = contour(j.at("density"), false);
  // Kept in the order given and not checked here; an unknown vowel throws only when formants_at
  // reaches it.
  if (j.contains("vowels"))
    for (const json& v : j.at("vowels")) p.vowels.emplace_back(v.at(0).get<double>(), v.at(1).get<std::string>());
  opt(j, "formant_shift", p.formant_shift);
  opt(j, "breath", p.breath);
  opt(j, "program", p.program);
  opt(j, "drums", p.drums);
  if (j.contains("notes"))
    for (const json& n : j.at("notes"))
      p.notes.push_back({n.at(0).get<double>(), n.at(1).get<int>(), n.at(2).get<int>(), n.at(3).get<double>()});
  // An empty contour reads as 0, which would give a tone of 0 Hz and no error.
  if ((p.type == PartType::kTone || p.type == PartType::kFm || p.type == PartType::kVoice) && p.freq.empty())
    throw std::runtime_error("effects: a tone, fm or voice part needs \"freq\"");
  // render_pass divides by the length, so zero must not get through.
  if (p.repeat < 1 || p.length <= 0.0) throw std::runtime_error("effects: a part needs a length and repeat >= 1");
  return p;
}

Recipe parse_recipe_at(const json& recipes, const std::string& name, int depth) {
  if (depth > kMaxUseDepth) throw std::runtime_error("effects: recipes use each other too deeply at " + name);
  if (!recipes.contains(name)) throw std::runtime_error("effects: no recipe \"" + name + "\"");
  const json& j = recipes.at(name);
  Recipe r;
  for (const json& p : j.at("parts")) {
    if (p.at("type") != "use") {
      r.parts.push_back(parse_part(p));
      continue;
    }
    Variant v;
    v.recipe = p.at("recipe").get<std::string>();
    opt(p, "pitch", v.pitch);
    opt(p, "speed", v.speed);
    double at = 0.0;
    double gain_db = 0.0;
    opt(p, "at", at);
    opt(p, "gain_db", gain_db);
    // Scaled first and shifted afterwards, so "at" counts in the time of the using recipe: a part
    // at 0.4 s, used with speed 2 at 1.0 s, starts at 1.2 s. Only the parts are taken over; the
    // low-pass and echo come from the using recipe.
    const Recipe used = varied(parse_recipe_at(recipes, v.recipe, depth + 1), v);
    for (Part q : used.parts) {
      q.at += at;
      q.gain_db += gain_db;
      r.parts.push_back(std::move(q));
    }
  }
  opt(j, "lowpass", r.lowpass);
  if (j.contains("echo")) {
    r.echo_delay = j.at("echo").at(0).get<double>();
    r.echo_feedback = j.at("echo").at(1).get<double>();
  }
  if (r.parts.empty()) throw std::runtime_error("effects: recipe " + name + " has no parts");
  return r;
}

// Lists a name before the names it uses. The search in out keeps each name once and stops circles;
// a name with no recipe is listed but not followed.
void closure_at(const json& recipes, const std::string& name, int depth, std::vector<std::string>& out) {
  if (depth > kMaxUseDepth || std::find(out.begin(), out.end(), name) != out.end()) return;
  out.push_back(name);
  if (!recipes.contains(name)) return;
  for (const json& p : recipes.at(name).at("parts"))
    if (p.at("type") == "use") closure_at(recipes, p.at("recipe").get<std::string>(), depth + 1, out);
}

}  // namespace

Recipe parse_recipe(const json& recipes, const std::string& name) { return parse_recipe_at(recipes, name, 0); }

std::vector<std::string> recipe_closure(const json& recipes, const std::string& name) {
  std::vector<std::string> out;
  closure_at(recipes, name, 0, out);
  return out;
}

Variant parse_variant(const json& j) {
  Variant v;
  if (j.is_string()) {
    v.recipe = j.get<std::string>();
    return v;
  }
  v.recipe = j.at("recipe").get<std::string>();
  opt(j, "pitch", v.pitch);
  opt(j, "speed", v.speed);
  opt(j, "seed", v.seed);
  return v;
}

// Speed and pitch are independent: speed 2 halves the times and leaves the frequencies alone. Both
// must be above zero, for the division and the logarithm.
Recipe varied(Recipe r, const Variant& v) {
  const double time = 1.0 / v.speed;
  // MIDI keys take whole semitones only: a pitch of 1.5 is 7.02 semitones and becomes 7.
  const int semitones = static_cast<int>(std::lround(12.0 * std::log2(v.pitch)));
  for (Part& p : r.parts) {
    p.at *= time;
    p.length *= time;
    p.every *= time;
    p.envelope.attack *= time;
    p.envelope.decay *= time;
    p.envelope.release *= time;
    p.freq.scale(v.pitch);
    if (p.filter) p.filter->freq.scale(v.pitch);
    p.formant_shift *= std::sqrt(v.pitch);  // a higher voice is a smaller creature, a little
    for (GmNote& n : p.notes) {
      n.at *= time;
      n.length *= time;
      // A drum key selects an instrument, not a pitch.
      if (!p.drums) n.key += semitones;
    }
  }
  r.echo_delay *= time;
  return r;
}

double part_end(const Part& p) {
  if (p.type == PartType::kGm) {
    double end = 0.0;
    for (const GmNote& n : p.notes) end = std::max(end, p.at + n.at + n.length);
    return end + p.envelope.release;
  }
  // A part at 0.5 s with three passes 0.2 s apart, length 0.1 and release 0.05 ends at 0.5 + 0.4 +
  // 0.1 + 0.05 = 1.05 s.
  return p.at + (p.repeat - 1) * p.every + p.length + p.envelope.release;
}

// Parts may overlap, so this is the latest end and not a sum; without parts it is 0.
double recipe_duration(const Recipe& r) {
  double end = 0.0;
  for (const Part& p : r.parts) end = std::max(end, part_end(p));
  return end;
}

}  // namespace lullabo::sfx
