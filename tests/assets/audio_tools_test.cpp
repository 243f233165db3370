// The audio building blocks of the content tools: MIDI reading, the click detector the
// checks rely on, the peak limiter, and the effect recipes.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "content/audio_checks.h"
#include "content/limiter.h"
#include "content/midi_file.h"
#include "content/score_directives.h"
#include "sfx/effect_renderer.h"
#include "sfx/recipe.h"

namespace lullabo::content {
namespace {

// Makes a mono tone whose length is cut to whole samples. The start phase is in radians: 0 starts
// at silence, while pi/2 starts at the full amplitude, which gives a hard edge on purpose.
AudioBuffer sine(double hz, double amplitude, double seconds, double start_phase = 0.0) {
  AudioBuffer a;
  a.channels = 1;
  const auto n = static_cast<std::size_t>(seconds * kSampleRate);
  for (std::size_t i = 0; i < n; ++i)
    a.samples.push_back(
        static_cast<float>(amplitude * std::sin(start_phase + 2.0 * std::numbers::pi * hz * i / kSampleRate)));
  return a;
}

TEST(MidiFile, ReadsNotesThroughRunningStatusAndTempoChanges) {
  // Format 0, 96 ticks a quarter; tempo 0.5 s a quarter, a note, then tempo 1 s a quarter.
  const std::vector<std::uint8_t> bytes{'M',  'T',  'h',  'd',  0,    0,    0,    6,    0,    0,
                                        0,    1,    0,    96,   'M',  'T',  'r',  'k',  0,    0,
                                        0,    29,   0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us
                                        0x00, 0x90, 60,   100,                                 // note on
                                        0x60, 60,   0,  // running status: velocity 0 is a note-off, at 96
                                        0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // 1000000 us
                                        0x60, 0x90, 62,   90,                      // at 192
                                        0x00, 0xFF, 0x2F, 0x00};
  // Both gaps are 0x60 = 96 ticks, one quarter: the first takes 0.5 s, the second 1 s after the
  // tempo change, so the last note starts at 0.5 + 1.0 = 1.5 s. The tempo and end-of-track entries
  // add no events, which leaves three.
  const MidiSong song = parse_midi(bytes);
  ASSERT_EQ(song.events.size(), 3U);
  EXPECT_EQ(song.events[0].kind, MidiKind::kNoteOn);
  EXPECT_EQ(song.events[1].kind, MidiKind::kNoteOff);
  EXPECT_DOUBLE_EQ(song.events[1].seconds, 0.5);
  EXPECT_DOUBLE_EQ(song.events[2].seconds, 1.5);
  EXPECT_EQ(song.end_tick, 192);
  EXPECT_THROW((void)parse_midi({'M', 'T', 'h', 'x'}), std::runtime_error);
}

TEST(ClickDetector, FindsStepsAndHardStartsButNotSmoothSound) {
  EXPECT_TRUE(find_clicks(sine(440.0, 0.5, 0.5)).empty());
  EXPECT_TRUE(find_clicks(sine(2000.0, 0.5, 0.5)).empty());

  AudioBuffer stepped = sine(440.0, 0.3, 0.5);
  // Everything from sample 11025 on is raised by 0.2, so there is one jump, to be reported once
  // and within two samples of its place.
  for (std::size_t i = 11025; i < stepped.samples.size(); ++i) stepped.samples[i] += 0.2F;
  const std::vector<std::size_t> clicks = find_clicks(stepped);
  ASSERT_EQ(clicks.size(), 1U);
  EXPECT_NEAR(static_cast<double>(clicks[0]), 11025.0, 2.0);

  // At phase pi/2 the tone begins at 0.4, straight after 4410 zero samples. The one click is that
  // jump; the buffer's own end adds none.
  AudioBuffer hard_start(sine(220.0, 0.4, 0.3, std::numbers::pi / 2));
  hard_start.samples.insert(hard_start.samples.begin(), 4410, 0.0F);
  EXPECT_EQ(find_clicks(hard_start).size(), 1U);
}

TEST(PeakLimiter, HoldsTheCeilingWithoutClicking) {
  AudioBuffer a = sine(330.0, 0.3, 1.0);
  // The gain goes from 1 up to 3 and back to 1, so the peak is about 0.9, or -0.9 dBFS, and
  // neither end of the stretch adds a step of its own.
  for (std::size_t i = 0; i < 4410; ++i)  // a loud moment, swelling and fading smoothly
    a.samples[20000 + i] *= static_cast<float>(1.0 + 2.0 * std::sin(std::numbers::pi * i / 4410.0));
  // The buffer is changed in place and the result is a gain change in dB, negative when the sound
  // was turned down. From -0.9 to -3 dBFS takes about -2.1 dB, hence below -1.
  const double reduction = limit_peaks(a, -3.0);
  EXPECT_LT(reduction, -1.0);
  EXPECT_LE(peak_dbfs(a), -3.0 + 1e-6);
  EXPECT_TRUE(find_clicks(a).empty());
  // A peak of 0.3 is about -10.5 dBFS, already under the ceiling, so the reduction is exactly 0.
  AudioBuffer quiet = sine(330.0, 0.3, 0.2);
  EXPECT_DOUBLE_EQ(limit_peaks(quiet, -3.0), 0.0);
}

TEST(ScoreDirectives, ReadLayersAndReverbAndRejectUnknownWords) {
  const ScoreDirectives d = parse_directives(
      "X:1\n%%lullabo layer track=1 program=10 velocity=60 transpose=12\n%%lullabo reverb room=0.7 level=0.5\nK:C\n");
  ASSERT_EQ(d.layers.size(), 1U);
  EXPECT_EQ(d.layers[0].program, 10);
  EXPECT_EQ(d.layers[0].transpose, 12);
  EXPECT_DOUBLE_EQ(d.reverb.room, 0.7);
  // An unknown key in a known directive fails just as an unknown directive does, so a misspelt
  // word is not passed over in silence.
  EXPECT_THROW((void)parse_directives("%%lullabo layer track=1 colour=red\n"), std::runtime_error);
  EXPECT_THROW((void)parse_directives("%%lullabo echo on\n"), std::runtime_error);
}

}  // namespace
}  // namespace lullabo::content

namespace lullabo::sfx {
namespace {

// Takes the renderer's place in tests whose recipes have no General MIDI part; if one is rendered
// anyway, the throw fails the test.
const GmRenderer kNoGmRenderer = [](const std::vector<content::MidiEvent>&) -> content::AudioBuffer {
  throw std::logic_error("no General MIDI part expected");
};

TEST(EffectEnvelope, StartsAndEndsAtSilenceWhateverItsShape) {
  struct Case {
    Envelope env;
    double length;
  };
  const Case cases[] = {{{0.005, 0.0, 1.0, 0.05}, 0.2}, {{0.1, 0.2, 0.4, 0.3}, 0.5}, {{0.3, 0.0, 1.0, 0.1}, 0.1}};
  // The release runs after the length, so silence is due at length + release, while at the length
  // itself the level is still above 0. This also holds for the last case, whose first value, 0.3,
  // is greater than its length, 0.1.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.env.at(0.0, c.length), 0.0);
    EXPECT_DOUBLE_EQ(c.env.at(c.length + c.env.release, c.length), 0.0);
    EXPECT_GT(c.env.at(c.length, c.length), 0.0);
  }
}

TEST(EffectRecipes, UseExpandsAnotherRecipeShiftedAndTransposed) {
  const nlohmann::json recipes = nlohmann::json::parse(R"({
      "beep": {"parts": [{"type": "tone", "length": 0.1, "freq": 1000, "env": {"attack": 0.01, "release": 0.05}}]},
      "two": {"parts": [{"type": "use", "recipe": "beep"}, {"type": "use", "recipe": "beep", "at": 0.3, "pitch": 2.0, "speed": 2.0}]},
      "bad": {"parts": [{"type": "tone", "length": 0.1, "freq": 500, "loudness": 3}]},
      "loop": {"parts": [{"type": "use", "recipe": "loop"}]}
    })");
  // The second beep is shifted by 0.3 s, its pitch doubled from 1000 to 2000 Hz, and its times
  // halved by speed 2: length 0.1 to 0.05, release 0.05 to 0.025. It ends last, at 0.375 s.
  const Recipe two = parse_recipe(recipes, "two");
  ASSERT_EQ(two.parts.size(), 2U);
  EXPECT_DOUBLE_EQ(two.parts[1].at, 0.3);
  EXPECT_DOUBLE_EQ(two.parts[1].freq.at(0.5), 2000.0);
  EXPECT_DOUBLE_EQ(two.parts[1].length, 0.05);
  EXPECT_NEAR(recipe_duration(two), 0.3 + 0.05 + 0.025, 1e-12);
  EXPECT_EQ(recipe_closure(recipes, "two"), (std::vector<std::string>{"two", "beep"}));
  EXPECT_THROW((void)parse_recipe(recipes, "bad"), std::runtime_error);
  // A recipe that uses itself must be refused, since expanding it would never end.
  EXPECT_THROW((void)parse_recipe(recipes, "loop"), std::runtime_error);
  EXPECT_THROW((void)parse_recipe(recipes, "missing"), std::runtime_error);

  const content::AudioBuffer audio = render_effect(two, 1, kNoGmRenderer);
  EXPECT_NEAR(audio.seconds(), recipe_duration(two), 0.001);
  EXPECT_GT(content::peak_of(audio), 0.1F);
  EXPECT_TRUE(content::find_clicks(audio).empty());
}

TEST(EffectRecipes, EveryPartTypeRendersQuietEdgesAndADeterministicResult) {
  const nlohmann::json recipes = nlohmann::json::parse(R"({
      "all": {"parts": [
        {"type": "tone", "wave": "saw", "length": 0.2, "freq": [[0, 200], [1, 400]], "vibrato": [6, 0.5]},
        {"type": "fm", "length": 0.2, "freq": 500, "ratio": 1.4, "index": [[0, 3], [1, 0]], "at": 0.1},
        {"type": "noise", "color": "pink", "length": 0.2, "filter": {"type": "bandpass", "freq": 1000, "q": 1}, "at": 0.2},
        {"type": "voice", "length": 0.3, "freq": 220, "vowels": [[0, "a"], [1, "o"]], "tremolo": [7, 0.5], "at": 0.3},
        {"type": "crackle", "length": 0.2, "density": 400, "filter": {"type": "lowpass", "freq": 3000}, "at": 0.4}
      ]}
    })");
  const Recipe r = parse_recipe(recipes, "all");
  // Both calls pass the same 7, and the samples must be exactly equal, noise and crackle included.
  const content::AudioBuffer a = render_effect(r, 7, kNoGmRenderer);
  const content::AudioBuffer b = render_effect(r, 7, kNoGmRenderer);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_LT(std::fabs(a.samples.front()), 1e-3F);
  EXPECT_LT(std::fabs(a.samples.back()), 1e-3F);
  EXPECT_TRUE(content::find_clicks(a).empty());
}

// Two General MIDI effects of the real recipes, each rendered first and again after the other
// on the generator's renderer: what came before never changes a sound, so two builds, whose
// workers take the effects in any order, make the same files.
TEST(EffectRecipes, GeneralMidiEffectsDoNotDependOnWhatWasRenderedBefore) {
  std::ifstream in(std::string(LULLABO_SOURCE_DIR) + "/assets/audio/effects.json");
  const nlohmann::json recipes = nlohmann::json::parse(in).at("recipes");
  const Recipe woodblock = parse_recipe(recipes, "woodblock");
  const Recipe harp = parse_recipe(recipes, "harp_gliss");
  const GmRenderer gm = own_synth_renderer(LULLABO_SOUNDFONT, {}, 1.5);
  const content::AudioBuffer woodblock_first = render_effect(woodblock, 1, gm);
  const content::AudioBuffer harp_after = render_effect(harp, 1, gm);
  // A new renderer plays the harp with nothing before it, to compare with the harp that followed
  // the woodblock on the shared one.
  const content::AudioBuffer harp_first = render_effect(harp, 1, own_synth_renderer(LULLABO_SOUNDFONT, {}, 1.5));
  const content::AudioBuffer woodblock_after = render_effect(woodblock, 1, gm);
  // Two silent buffers would also be equal, so the sound must be heard before the comparison means
  // anything.
  ASSERT_GT(content::peak_of(woodblock_first), 0.01F);
  EXPECT_EQ(woodblock_first.samples, woodblock_after.samples);
  EXPECT_EQ(harp_first.samples, harp_after.samples);
}

}  // namespace
}  // namespace lullabo::sfx
