#include "voice/voice_track.h"

#include <samplerate.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "content/biquad.h"
#include "content/song_timing.h"

namespace lullabo::voice {

namespace {

// The HTS voice sings clearly from about A3 to F5.
constexpr int kHighestKey = 77;
constexpr int kLowestKey = 57;
constexpr int kOctave = 12;

// Two low-pass stages soften the voice's top and the bursts of its stops, which would
// otherwise tick like clicks: a soft voice for small ears.
constexpr double kSoftenHz = 6500.0;
constexpr double kButterworthQ = 0.7071;
constexpr int kSoftenStages = 2;
// The softening would take the hiss out of "s" and "sh" too: over the sibilants and other
// hissing consonants the voice's top comes back, above kHissHz and a little stronger than
// in speech, faded in and out over kHissFade so that nothing ticks.
constexpr double kHissHz = 3800.0;
constexpr double kHissGain = 1.6;
constexpr double kHissFade = 0.012;
// The speech band is lifted, a bell of kPresenceDb around kPresenceHz (the band-pass added to
// the voice): the formants that tell the vowels and consonants apart stand above the
// accompaniment, and the recogniser hears more words even in the dry voice.
constexpr double kPresenceHz = 2500.0;
constexpr double kPresenceQ = 0.8;
constexpr double kPresenceDb = 6.0;
// Singing holds the vowels loud; the consonants, which carry the words, are raised by this.
constexpr double kConsonantGain = 1.6;
// The whisper added to every line as breath, as a share of the voice's amplitude.
constexpr double kBreath = 0.8;
// A singer's level is never quite steady: a slow swell of about +-1 dB.
constexpr double kSwellDb = 1.0;
constexpr double kSwellHz = 0.45;
// A line is sung again until it is heard within kOnsetTolerance / kListenPrecision of its
// display moment and holds its last note to within kFadeTolerance / kListenPrecision of its end,
// at most kListenPasses times. The first phone moves by at most kMaxEarlier, the last note is
// held at most kMaxLonger more (it keeps a breath before the next line).
constexpr double kOnsetTolerance = 0.05;
constexpr double kFadeTolerance = 0.15;
constexpr double kListenPrecision = 10.0;
constexpr int kListenPasses = 4;
constexpr double kMaxEarlier = 0.12;
constexpr double kMaxLonger = 0.12;
constexpr double kEnvelopeStep = 0.005;
constexpr double kEnvelopeWindow = 0.010;

bool is_consonant(const Phone& p) { return !p.vowel && p.name != "pau"; }

bool hisses(const Phone& p) {
  static const std::vector<std::string> hissing{"s", "z", "sh", "zh", "ch", "jh", "f", "th"};
  return std::find(hissing.begin(), hissing.end(), p.name) != hissing.end();
}

// 0..1 over the line's phones that `pick` chooses, in samples from the take's start, faded in
// and out over kHissFade.
std::vector<float> phone_gate(const PhrasePlan& plan, std::size_t length, bool (*pick)(const Phone&)) {
  std::vector<float> gate(length, 0.0f);
  const double fade = kHissFade * content::kSampleRate;
  for (std::size_t i = 0; i < plan.phones.size(); ++i) {
    if (!pick(plan.phones[i])) continue;
    const double a = plan.boundaries[i] * plan.frame_seconds * content::kSampleRate;
    const double b = plan.boundaries[i + 1] * plan.frame_seconds * content::kSampleRate;
    for (auto k = static_cast<std::size_t>(std::max(0.0, a - fade)); k < length && static_cast<double>(k) < b + fade;
         ++k) {
      const double x = static_cast<double>(k);
      const double in = std::clamp((x - (a - fade)) / (2 * fade), 0.0, 1.0);
      const double out = std::clamp(((b + fade) - x) / (2 * fade), 0.0, 1.0);
      const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * std::min(in, out));
      gate[k] = std::max(gate[k], static_cast<float>(w));
    }
  }
  return gate;
}

}  // namespace

int voice_transpose(const std::vector<content::SungPhrase>& phrases) {
  int low = 127, high = 0;
  for (const auto& p : phrases)
    for (const auto& s : p.syllables) {
      low = std::min(low, s.key);
      high = std::max(high, s.key);
    }
  int shift = 0;
  while (high + shift > kHighestKey) shift -= kOctave;
  while (low + shift < kLowestKey && high + shift + kOctave <= kHighestKey) shift += kOctave;
  return shift;
}

std::vector<float> resample(const std::vector<float>& in, int from, int to) {
  if (in.empty() || from == to) return in;
  const double ratio = static_cast<double>(to) / from;
  std::vector<float> out(static_cast<std::size_t>(static_cast<double>(in.size()) * ratio) + 1);
  SRC_DATA data{};
  data.data_in = in.data();
  data.input_frames = static_cast<long>(in.size());
  data.data_out = out.data();
  data.output_frames = static_cast<long>(out.size());
  data.src_ratio = ratio;
  if (const int err = src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1); err != 0)
    throw std::runtime_error(std::string("voice: resampling failed: ") + src_strerror(err));
  out.resize(static_cast<std::size_t>(data.output_frames_gen));
  return out;
}

SoundSpan sound_span(const std::vector<float>& mono, double from, double to, double offset) {
  const auto step = static_cast<std::size_t>(kEnvelopeStep * content::kSampleRate);
  const auto window = static_cast<std::size_t>(kEnvelopeWindow * content::kSampleRate);
  std::vector<std::pair<double, double>> env;
  for (auto at = static_cast<std::size_t>(std::max(0.0, from - offset) * content::kSampleRate);
       at + window <= mono.size() && offset + static_cast<double>(at) / content::kSampleRate < to; at += step) {
    double e = 0.0;
    for (std::size_t i = at; i < at + window; ++i) e += static_cast<double>(mono[i]) * mono[i];
    env.emplace_back(offset + (static_cast<double>(at) + static_cast<double>(window) / 2.0) / content::kSampleRate,
                     e / static_cast<double>(window));
  }
  double loudest = 0.0;
  for (const auto& [t, e] : env) loudest = std::max(loudest, e);
  const double floor = loudest * std::pow(10.0, -kSoundRangeDb / 10.0);
  SoundSpan s;
  for (const auto& [t, e] : env)
    if (e > floor && e > 0.0) {
      if (std::isnan(s.first)) s.first = t - kEnvelopeWindow / 2;
      s.last = t + kEnvelopeWindow / 2;
    }
  return s;
}

namespace {

struct LineTake {
  PhrasePlan plan;
  std::vector<float> audio;  // at content::kSampleRate
  double start = 0.0;        // song time of audio[0]
  SoundSpan sound;
};

LineTake sing_line(const PhrasePlan& planned, HtsSinger& singer, bool breath) {
  LineTake line{planned, {}, 0.0, {}};
  const PhrasePlan& plan = line.plan;
  const Take take = singer.sing(plan, breath ? kBreath : 0.0);
  std::vector<float> audio = resample(take.samples, singer.sample_rate(), content::kSampleRate);
  const std::vector<float> hiss = phone_gate(plan, audio.size(), hisses);
  const std::vector<float> consonants = phone_gate(plan, audio.size(), is_consonant);
  content::Biquad top_band;
  top_band.set(content::Biquad::Type::kHighPass, kHissHz, kButterworthQ);
  std::vector<float> top(audio.size());
  for (std::size_t k = 0; k < audio.size(); ++k) top[k] = static_cast<float>(top_band.process(audio[k]));
  content::Biquad presence;
  presence.set(content::Biquad::Type::kBandPass, kPresenceHz, kPresenceQ);
  const double presence_lift = content::db_to_gain(kPresenceDb) - 1.0;
  for (float& x : audio) x = static_cast<float>(x + presence_lift * presence.process(x));
  for (int stage = 0; stage < kSoftenStages; ++stage) {
    content::Biquad soften;
    soften.set(content::Biquad::Type::kLowPass, kSoftenHz, kButterworthQ);
    for (float& x : audio) x = static_cast<float>(soften.process(x));
  }
  const double swell_phase = std::fmod(plan.first_sound * 3.17, 2.0 * std::numbers::pi);
  for (std::size_t k = 0; k < audio.size(); ++k) {
    const double t = static_cast<double>(k) / content::kSampleRate;
    const double swell = content::db_to_gain(kSwellDb * std::sin(2.0 * std::numbers::pi * kSwellHz * t + swell_phase));
    const double clear = 1.0 + (kConsonantGain - 1.0) * consonants[k];
    audio[k] = static_cast<float>(swell * clear * (audio[k] + kHissGain * hiss[k] * top[k]));
  }
  // the take starts on a whole sample of the song
  line.start = static_cast<double>(std::llround(take.start * content::kSampleRate)) / content::kSampleRate;
  line.sound = sound_span(audio, line.start, HUGE_VAL, line.start);
  line.audio = std::move(audio);
  return line;
}

// How far a sung line is from where it should be heard, in shares of what may be tolerated.
double miss(const SoundSpan& heard, double first, double last) {
  if (std::isnan(heard.first)) return HUGE_VAL;
  return std::max(std::fabs(heard.first - first) / kOnsetTolerance, std::max(0.0, last - heard.last) / kFadeTolerance);
}

}  // namespace

SungTrack sing_song(const std::vector<content::SungPhrase>& phrases, const std::vector<PhoneLine>& phones,
                    HtsSinger& singer, double song_seconds, bool breath) {
  SungTrack track;
  track.transpose = voice_transpose(phrases);
  track.mono.assign(static_cast<std::size_t>(song_seconds * content::kSampleRate), 0.0f);
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    PhoneLine line = phones[i];
    singer.measure(line);
    // The line is sung, listened to, and sung again with its first phone moved and its last
    // note held by what was missing, until it is heard from the display moment its row is
    // shown on to the end of its last note. Every step is computed, so the build stays
    // reproducible.
    PlanAdjust adjust;
    LineTake sung =
        sing_line(plan_phrase(phrases[i], line, track.transpose, singer.frame_seconds(), adjust), singer, breath);
    const double first = content::nearest_display_moment(sung.plan.first_sound);
    const double last = sung.plan.last_sound;
    PlanAdjust best_adjust = adjust;
    for (int pass = 1; pass < kListenPasses && miss(sung.sound, first, last) > 1.0 / kListenPrecision; ++pass) {
      if (std::isnan(sung.sound.first)) break;
      adjust.earlier = std::clamp(adjust.earlier + (sung.sound.first - first), -kMaxEarlier, kMaxEarlier);
      adjust.longer = std::clamp(adjust.longer + (last - sung.sound.last), 0.0, kMaxLonger);
      LineTake again =
          sing_line(plan_phrase(phrases[i], line, track.transpose, singer.frame_seconds(), adjust), singer, breath);
      if (miss(again.sound, first, last) < miss(sung.sound, first, last)) {
        sung = std::move(again);
        best_adjust = adjust;
      }
    }
    const auto at = static_cast<std::ptrdiff_t>(std::llround(sung.start * content::kSampleRate));
    for (std::size_t k = 0; k < sung.audio.size(); ++k) {
      const std::ptrdiff_t j = at + static_cast<std::ptrdiff_t>(k);
      if (j >= 0 && j < static_cast<std::ptrdiff_t>(track.mono.size()))
        track.mono[static_cast<std::size_t>(j)] += sung.audio[k];
    }
    track.sounds.push_back(sung.sound);
    track.adjusts.push_back(best_adjust);
    track.plans.push_back(std::move(sung.plan));
  }
  return track;
}

content::AudioBuffer centred(const std::vector<float>& mono) {
  content::AudioBuffer out;
  out.channels = 2;
  out.samples.resize(mono.size() * 2);
  for (std::size_t i = 0; i < mono.size(); ++i) out.samples[2 * i] = out.samples[2 * i + 1] = mono[i];
  return out;
}

}  // namespace lullabo::voice
