#pragma once
// Effect recipes: each names a few parts (tones, chirps, noises, voices, crackles or General
// MIDI notes), each with its timing, envelope and contours. Read from the effects JSON file.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "sfx/contour.h"
#include "sfx/dsp.h"

namespace lullabo::sfx {

enum class PartType { kTone, kFm, kNoise, kVoice, kCrackle, kGm };

struct FilterSettings {
  Biquad::Type type = Biquad::Type::kLowPass;
  Contour freq;
  double q = 0.707;
};

struct GmNote {
  double at = 0.0;
  int key = 60;
  int velocity = 90;
  double length = 0.3;
};

struct Part {
  PartType type = PartType::kTone;
  double at = 0.0;
  double length = 0.2;
  int repeat = 1;
  double every = 0.2;
  double repeat_pitch = 1.0;    // each repeat's pitch is this times the one before
  double repeat_gain_db = 0.0;  // each repeat's level changes by this much
  double gain_db = 0.0;
  Envelope envelope;
  // Oscillators and voices.
  Oscillator::Wave wave = Oscillator::Wave::kSine;
  int harmonics = 12;
  Contour freq;
  double vibrato_rate = 0.0, vibrato_depth = 0.0;  // Hz, semitones
  double tremolo_rate = 0.0, tremolo_depth = 0.0;  // Hz, 0..1
  // FM.
  double ratio = 1.0;
  Contour index;
  // Noise and crackle.
  Noise::Color color = Noise::Color::kWhite;
  std::optional<FilterSettings> filter;
  Contour density;  // crackle impulses per second
  // Voice: vowels by name along the part ("a", "e", "i", "o", "u", "m").
  std::vector<std::pair<double, std::string>> vowels;
  double formant_shift = 1.0;
  double breath = 0.0;
  // General MIDI.
  int program = 0;
  bool drums = false;
  std::vector<GmNote> notes;
};

struct Recipe {
  std::vector<Part> parts;
  double lowpass = 8000.0;  // final gentle low-pass against harshness
  double echo_delay = 0.0;  // seconds; 0 for none
  double echo_feedback = 0.0;
};

// How one stem uses a recipe: transposed, sped up or slowed down, with its own random seed.
struct Variant {
  std::string recipe;
  double pitch = 1.0;
  double speed = 1.0;
  std::uint32_t seed = 1;
};

// Parses recipe `name` of the `recipes` object. A part of type "use" stands for all parts of
// another recipe, shifted by its "at", transposed by "pitch", timed by "speed" and made louder
// or softer by "gain_db"; so a splash or a footstep is written once and used by many effects.
[[nodiscard]] Recipe parse_recipe(const nlohmann::json& recipes, const std::string& name);

// Names of `name` and of every recipe it uses, directly or through others.
[[nodiscard]] std::vector<std::string> recipe_closure(const nlohmann::json& recipes, const std::string& name);
[[nodiscard]] Variant parse_variant(const nlohmann::json& j);

// Applies a variant's pitch and speed to a recipe.
[[nodiscard]] Recipe varied(Recipe recipe, const Variant& v);

// Seconds from the start of the effect to the end of its last part's release.
// When a part's last sound has died away, in seconds from the recipe's start.
[[nodiscard]] double part_end(const Part& p);
[[nodiscard]] double recipe_duration(const Recipe& r);

}  // namespace lullabo::sfx
