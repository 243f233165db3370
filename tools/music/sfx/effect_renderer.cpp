/*
 * Turns a parsed recipe into a mono buffer. render_effect goes through the parts: render_pass
 * synthesises each repeat of a part sample by sample, while gm parts become MIDI events in
 * render_gm, are played by the callback and folded to mono. mix_in adds each result to one shared
 * mix at its start time; the mix is then fitted to recipe_duration and passed through echo,
 * low-pass and high-pass in that order. Each synthesised pass takes the next seed, so the noise
 * depends on the recipe and the starting seed alone.
 */
#include "sfx/effect_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <string>

namespace lullabo::sfx {

namespace {

using content::AudioBuffer;
using content::MidiEvent;
using content::MidiKind;

// Time-varying filters are retuned this often (samples): smooth enough, cheap enough.
constexpr int kControlInterval = 32;
// The voice's source keeps partials below this; formants shape them.
constexpr double kVoicePartialCeilingHz = 6000.0;
constexpr int kVoiceMaxPartials = 48;
// A crackle impulse is a burst of noise that dies away over this long.
constexpr double kCrackleDecaySeconds = 0.0015;
constexpr double kDcBlockHz = 40.0;

struct Formants {
  std::array<double, 3> freq;
  std::array<double, 3> gain;
};

// Vowel formants (Hz) and their relative levels; "m" is a closed-mouth hum.
const std::map<std::string, Formants>& vowel_table() {
  static const std::map<std::string, Formants> table{
      {"a", {{800, 1200, 2600}, {1.0, 0.55, 0.2}}}, {"e", {{500, 1800, 2600}, {1.0, 0.45, 0.2}}},
      {"i", {{320, 2300, 3000}, {1.0, 0.35, 0.2}}}, {"o", {{500, 850, 2500}, {1.0, 0.5, 0.12}}},
      {"u", {{330, 750, 2400}, {1.0, 0.3, 0.08}}},  {"m", {{280, 1100, 2500}, {1.0, 0.12, 0.04}}},
  };
  return table;
}

// Vowel shape at relative time x: held before the first and after the last entry, blended linearly
// between. With "a" at 0 and "i" at 1, the first formant at 0.5 is 560 Hz. The entries are
// searched in list order, so their times must rise; a part without vowels sings "a".
Formants formants_at(const Part& p, double x) {
  if (p.vowels.empty()) return vowel_table().at("a");
  const auto find = [](const std::string& v) {
    auto it = vowel_table().find(v);
    if (it == vowel_table().end()) throw std::runtime_error("effects: unknown vowel " + v);
    return it->second;
  };
  if (x <= p.vowels.front().first || p.vowels.size() == 1) return find(p.vowels.front().second);
  for (std::size_t i = 1; i < p.vowels.size(); ++i) {
    if (x <= p.vowels[i].first) {
      const double span = p.vowels[i].first - p.vowels[i - 1].first;
      const double f = span > 0 ? (x - p.vowels[i - 1].first) / span : 1.0;
      const Formants a = find(p.vowels[i - 1].second);
      const Formants b = find(p.vowels[i].second);
      Formants out{};
      for (int k = 0; k < 3; ++k) {
        out.freq[k] = a.freq[k] + (b.freq[k] - a.freq[k]) * f;
        out.gain[k] = a.gain[k] + (b.gain[k] - a.gain[k]) * f;
      }
      return out;
    }
  }
  return find(p.vowels.back().second);
}

// A frequency factor; the depth is in semitones, so a depth of 1 swings between about 0.944 and
// 1.059.
double vibrato(const Part& p, double t) {
  if (p.vibrato_depth == 0.0) return 1.0;
  return std::pow(2.0, p.vibrato_depth * std::sin(kTwoPi * p.vibrato_rate * t) / 12.0);
}

// Starts at full level, because the sine is shifted to its lowest point at t = 0, and dips to 1 -
// depth half a period later: a depth of 0.4 moves between 1.0 and 0.6.
double tremolo(const Part& p, double t) {
  if (p.tremolo_depth == 0.0) return 1.0;
  return 1.0 - p.tremolo_depth * (0.5 + 0.5 * std::sin(kTwoPi * p.tremolo_rate * t - std::numbers::pi / 2.0));
}

// One pass of a synthesised part (not General MIDI), `pitch` times its contour.
std::vector<double> render_pass(const Part& p, double pitch, std::uint32_t seed) {
  const double total = p.length + p.envelope.release;
  const auto n = static_cast<std::size_t>(total * kSampleRate) + 1;
  std::vector<double> out(n, 0.0);
  Noise noise(p.color, seed);
  Oscillator osc(p.wave, p.harmonics);
  Biquad filter;
  std::array<Biquad, 3> formant{};
  std::array<double, 3> formant_gain{};
  double phase = 0.0, mod_phase = 0.0, burst = 0.0;
  std::vector<double> partial_phase(kVoiceMaxPartials + 1, 0.0);
  std::mt19937 rng(seed * 7919U + 13U);
  std::uniform_real_distribution<double> uni(0.0, 1.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Reaches 1 at the end of the length, so the contours hold their last value through the
    // release.
    const double x = std::min(t / p.length, 1.0);
    const bool retune = i % kControlInterval == 0;
    if (p.filter && retune) filter.set(p.filter->type, p.filter->freq.at(x) * pitch, p.filter->q);
    double s = 0.0;
    const double f = p.freq.empty() ? 0.0 : p.freq.at(x) * pitch * vibrato(p, t);
    switch (p.type) {
      case PartType::kTone: s = osc.next(f); break;
      case PartType::kFm: {
        // Phases are added up step by step; taking f * t instead would make the phase jump
        // whenever the contour or vibrato changes f.
        phase += f / kSampleRate;
        mod_phase += f * p.ratio / kSampleRate;
        s = std::sin(kTwoPi * phase + p.index.at(x) * std::sin(kTwoPi * mod_phase));
        break;
      }
      case PartType::kNoise: s = noise.next(); break;
      case PartType::kCrackle: {
        // Density is in impulses per second, so this is the chance for one sample. A new impulse
        // replaces what is left of the last one.
        if (uni(rng) < p.density.at(x) / kSampleRate) burst = 0.3 + 0.7 * uni(rng);
        s = noise.next() * burst;
        burst *= std::exp(-1.0 / (kCrackleDecaySeconds * kSampleRate));
        break;
      }
      case PartType::kVoice: {
        double src = 0.0;
        // At 300 Hz this gives 20 partials; at 100 Hz the 60 that would fit are capped at 48, the
        // highest index of partial_phase.
        const int partials = std::min(kVoiceMaxPartials, static_cast<int>(kVoicePartialCeilingHz / std::max(f, 1.0)));
        for (int k = 1; k <= partials; ++k) {
          partial_phase[k] += k * f / kSampleRate;
          partial_phase[k] -= std::floor(partial_phase[k]);
          src += std::sin(kTwoPi * partial_phase[k]) / k;
        }
        src += p.breath * noise.next();
        if (retune) {
          const Formants fm = formants_at(p, x);
          for (int k = 0; k < 3; ++k) {
            const double ff = fm.freq[k] * p.formant_shift;
            // Q is frequency over bandwidth, and the bandwidth grows with frequency: at 800 Hz it
            // is 108 Hz, a Q of about 7.4.
            formant[k].set(Biquad::Type::kBandPass, ff, ff / (60.0 + 0.06 * ff));
            formant_gain[k] = fm.gain[k];
          }
        }
        for (int k = 0; k < 3; ++k) s += formant_gain[k] * formant[k].process(src);
        s *= 3.0;
        break;
      }
      case PartType::kGm: break;
    }
    if (p.filter) s = filter.process(s);
    // The envelope comes after the filter, so the filter's ringing fades to zero too.
    out[i] = s * p.envelope.at(t, p.length) * tremolo(p, t);
  }
  return out;
}

void mix_in(std::vector<double>& mix, const std::vector<double>& part, double at, double gain) {
  const auto offset = static_cast<std::size_t>(std::max(0.0, at) * kSampleRate);
  if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += part[i] * gain;
}

// Event times count from the part's own start, since mix_in adds p.at later.
std::vector<double> render_gm(const Part& p, const GmRenderer& gm) {
  std::vector<MidiEvent> events;
  const int channel = p.drums ? content::kDrumChannel : 0;
  if (!p.drums) {
    MidiEvent prog;
    prog.kind = MidiKind::kProgram;
    prog.channel = channel;
    prog.data1 = p.program;
    events.push_back(prog);
  }
  for (int r = 0; r < p.repeat; ++r)
    for (const GmNote& n : p.notes) {
      MidiEvent on;
      on.kind = MidiKind::kNoteOn;
      on.channel = channel;
      on.data1 = n.key;
      on.data2 = n.velocity;
      on.seconds = r * p.every + n.at;
      MidiEvent off = on;
      off.kind = MidiKind::kNoteOff;
      off.data2 = 0;
      off.seconds = on.seconds + n.length;
      events.push_back(on);
      events.push_back(off);
    }
  const AudioBuffer stereo = gm(events);
  std::vector<double> mono(stereo.frames());
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5 * (stereo.samples[2 * i] + stereo.samples[2 * i + 1]);
  // Cut at the recipe's end with a release fade, so a long-ringing instrument stops cleanly.
  const double end = part_end(p) - p.at;
  const auto keep = std::min(mono.size(), static_cast<std::size_t>(std::max(end, 0.0) * kSampleRate));
  mono.resize(keep);
  const auto fade = std::min(keep, static_cast<std::size_t>(std::max(p.envelope.release, 0.01) * kSampleRate));
  // Runs backwards from the last sample, which is multiplied by smooth(0) = 0.
  for (std::size_t i = 0; i < fade; ++i)
    mono[keep - 1 - i] *= smooth(static_cast<double>(i) / static_cast<double>(fade));
  return mono;
}

}  // namespace

AudioBuffer render_effect(const Recipe& recipe, std::uint32_t seed, const GmRenderer& gm) {
  std::vector<double> mix;
  std::uint32_t part_seed = seed;
  for (const Part& p : recipe.parts) {
    const double gain = content::db_to_gain(p.gain_db);
    // A gm part takes no seed, so adding one does not change the noise of the parts after it.
    if (p.type == PartType::kGm) {
      mix_in(mix, render_gm(p, gm), p.at, gain);
      continue;
    }
    double pitch = 1.0;
    double repeat_gain = 1.0;
    for (int r = 0; r < p.repeat; ++r) {
      // A new seed for each pass keeps repeated noise from being identical. Pitch and gain
      // compound: a repeat_pitch of 1.5 gives 1, 1.5, 2.25.
      mix_in(mix, render_pass(p, pitch, part_seed++), p.at + r * p.every, gain * repeat_gain);
      pitch *= p.repeat_pitch;
      repeat_gain *= content::db_to_gain(p.repeat_gain_db);
    }
  }
  const auto total = static_cast<std::size_t>(recipe_duration(recipe) * kSampleRate);
  mix.resize(std::max<std::size_t>(total, 1), 0.0);

  if (recipe.echo_delay > 0.0) {
    const auto d = static_cast<std::size_t>(recipe.echo_delay * kSampleRate);
    // Reads samples that already hold earlier echoes, so going forward makes them repeat: a
    // feedback of 0.5 gives 0.5, 0.25, 0.125.
    for (std::size_t i = d; i < mix.size(); ++i) mix[i] += recipe.echo_feedback * mix[i - d];
  }
  Biquad lowpass;
  lowpass.set(Biquad::Type::kLowPass, recipe.lowpass, 0.707);
  Biquad dc;
  dc.set(Biquad::Type::kHighPass, kDcBlockHz, 0.707);
  AudioBuffer out;
  out.channels = 1;
  out.samples.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) out.samples[i] = static_cast<float>(dc.process(lowpass.process(mix[i])));
  return out;
}

GmRenderer own_synth_renderer(std::filesystem::path soundfont, content::SynthSettings settings, double max_tail) {
  // FluidSynth shares loaded samples between synthesizers through a cache of its own that
  // does not hold up to synthesizers made, played and dropped on several threads at once.
  auto one_at_a_time = std::make_shared<std::mutex>();
  // std::function needs a copyable callable and a mutex is not copyable, so the lock sits behind a
  // shared pointer and copies of the renderer share it.
  return [soundfont = std::move(soundfont), settings, max_tail, one_at_a_time](const std::vector<MidiEvent>& events) {
    // Taken before the synthesizer is made and, as locals end in reverse order, released after it
    // is destroyed, so its teardown is covered too.
    std::lock_guard lock(*one_at_a_time);
    content::Synth synth(soundfont, settings);
    return synth.render(events, max_tail);
  };
}

}  // namespace lullabo::sfx
