#include "voice/hts_singer.h"

extern "C" {
#include <HTS_engine.h>
// Not in the public header, but exported: frees the generated speech so it can be made again.
void HTS_GStreamSet_clear(HTS_GStreamSet* gss);
}

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace lullabo::voice {

namespace {

constexpr std::size_t kLogF0Stream = 1;
constexpr double kShortScale = 32768.0;
constexpr double kA4Key = 69.0;
constexpr double kA4Hz = 440.0;

// Natural log of the frequency, the form the pitch stream holds. Key 69 gives ln 440 and key 81,
// an octave up, ln 880.
double log_f0(double semitones) { return std::log(kA4Hz) + (semitones - kA4Key) / 12.0 * std::numbers::ln2; }

constexpr std::size_t kLineEndOutFrames = 8;

// The voice was trained with a frequency warping (all-pass constant) of 0.45; synthesised with
// more, the same spectrum lies lower: its formants move down by about 19 % up to 3 kHz, as in
// a larger voice, which the recogniser follows much better at singing pitch (measured with
// lullabo-voice-check: 0.42 lost a third of the lines, 0.47 and 0.50 gained, 0.56 lost again).
constexpr double kSungAlpha = 0.53;

// How a phone of `frames` frames shares them among its states, given how long each state is
// in speech: a longer vowel or sonorant holds its middle state (the steady sound), keeping the
// way in and out as spoken; anything else, and any phone made shorter, scales evenly.
void fit_states(size_t* states, std::size_t n, int frames, bool holds, bool ends_line) {
  // A line's last held phone dies away in speech, slowly at the end of a sentence; sung, the
  // note sounds to its end and is then let go.
  if (holds && ends_line && n >= 3 && states[n - 1] > kLineEndOutFrames) states[n - 1] = kLineEndOutFrames;
  int natural = 0;
  for (std::size_t s = 0; s < n; ++s) natural += static_cast<int>(states[s]);
  if (holds && frames > natural && n >= 3) {
    // one steady sound: the states on either side carry the way in and out, at their spoken
    // length (a hold shared among three states changes its sound twice, heard as extra words)
    states[n / 2] += static_cast<size_t>(frames - natural);
    return;
  }
  int total = 0;
  for (std::size_t s = 0; s < n; ++s) {
    const double share = natural > 0 ? static_cast<double>(states[s]) / natural : 1.0 / static_cast<double>(n);
    states[s] = static_cast<size_t>(std::max(1L, std::lround(share * frames)));
    total += static_cast<int>(states[s]);
  }
  std::size_t longest = 0;
  for (std::size_t s = 1; s < n; ++s)
    if (states[s] > states[longest]) longest = s;
  states[longest] = static_cast<size_t>(std::max(1, static_cast<int>(states[longest]) + frames - total));
}

bool holds(const Phone& p) {
  static const std::vector<std::string> sonorants{"m", "n", "ng", "l", "r", "w", "y"};
  return p.vowel || std::find(sonorants.begin(), sonorants.end(), p.name) != sonorants.end();
}

}  // namespace

struct HtsSinger::Impl {
  HTS_Engine engine{};

  void states_from(std::vector<std::string>& labels) {
    std::vector<char*> lines;
    for (std::string& l : labels) lines.push_back(l.data());
    HTS_Engine_set_phoneme_alignment_flag(&engine, FALSE);
    if (!HTS_Engine_generate_state_sequence_from_strings(&engine, lines.data(), lines.size()))
      throw std::runtime_error("voice: the HTS engine could not read the labels");
  }

  Take run(std::vector<std::string> labels, const PhrasePlan* plan, double breath = 0.0) {
    states_from(labels);
    if (plan) {
      // The planned length of every phone, shared among its states.
      HTS_SStreamSet& sss = engine.sss;
      std::size_t total = 0;
      for (std::size_t i = 0; i < plan->phones.size(); ++i) {
        fit_states(sss.duration + i * sss.nstate, sss.nstate, plan->boundaries[i + 1] - plan->boundaries[i],
                   holds(plan->phones[i]), i + 2 == plan->phones.size());
      }
      for (std::size_t s = 0; s < sss.total_state; ++s) total += sss.duration[s];
      sss.total_frame = total;
    }
    if (!HTS_Engine_generate_parameter_sequence(&engine))
      throw std::runtime_error("voice: the HTS engine could not make the parameters");
    if (plan) {
      // Every voiced frame gets the planned pitch; the model keeps its voicing.
      HTS_PStreamSet& pss = engine.pss;
      HTS_PStream& lf0 = pss.pstream[kLogF0Stream];
      std::size_t voiced = 0;
      for (std::size_t t = 0; t < pss.total_frame && voiced < lf0.length; ++t) {
        if (!lf0.msd_flag[t]) continue;
        const double s = plan->semitones[std::min(t, plan->semitones.size() - 1)];
        lf0.par[voiced++][0] = log_f0(s);
      }
    }
    if (!HTS_Engine_generate_sample_sequence(&engine)) throw std::runtime_error("voice: the HTS engine failed");
    Take take;
    take.start = plan ? plan->start : 0.0;
    const std::size_t n = HTS_Engine_get_nsamples(&engine);
    take.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i)
      take.samples[i] = static_cast<float>(HTS_Engine_get_generated_speech(&engine, i) / kShortScale);
    if (plan && breath > 0.0) {
      // The same line again with every frame unvoiced: the vocoder's noise through the same
      // spectrum, a whisper, added as breath.
      HTS_PStreamSet& pss = engine.pss;
      HTS_PStream& lf0 = pss.pstream[kLogF0Stream];
      std::vector<HTS_Boolean> kept(lf0.msd_flag, lf0.msd_flag + pss.total_frame);
      for (std::size_t t = 0; t < pss.total_frame; ++t) lf0.msd_flag[t] = FALSE;
      HTS_GStreamSet_clear(&engine.gss);
      if (!HTS_Engine_generate_sample_sequence(&engine)) throw std::runtime_error("voice: the HTS engine failed");
      for (std::size_t t = 0; t < pss.total_frame; ++t) lf0.msd_flag[t] = kept[t];
      const std::size_t m = std::min(n, HTS_Engine_get_nsamples(&engine));
      for (std::size_t i = 0; i < m; ++i)
        take.samples[i] += static_cast<float>(breath * HTS_Engine_get_generated_speech(&engine, i) / kShortScale);
    }
    HTS_Engine_refresh(&engine);
    return take;
  }
};

HtsSinger::HtsSinger(const std::filesystem::path& htsvoice) : impl_(std::make_unique<Impl>()) {
  HTS_Engine_initialize(&impl_->engine);
  std::string path = htsvoice.string();
  char* voices[] = {path.data()};
  if (!HTS_Engine_load(&impl_->engine, voices, 1)) {
    HTS_Engine_clear(&impl_->engine);
    throw std::runtime_error("voice: cannot load " + path);
  }
  HTS_Engine_set_alpha(&impl_->engine, kSungAlpha);
}

HtsSinger::~HtsSinger() { HTS_Engine_clear(&impl_->engine); }

int HtsSinger::sample_rate() const { return static_cast<int>(HTS_Engine_get_sampling_frequency(&impl_->engine)); }

double HtsSinger::frame_seconds() const {
  return static_cast<double>(HTS_Engine_get_fperiod(&impl_->engine)) / sample_rate();
}

void HtsSinger::measure(PhoneLine& line) {
  std::vector<std::string> labels;
  for (const Phone& p : line) labels.push_back(p.context);
  impl_->states_from(labels);
  const HTS_SStreamSet& sss = impl_->engine.sss;
  for (std::size_t i = 0; i < line.size(); ++i) {
    std::size_t frames = 0;
    for (std::size_t s = 0; s < sss.nstate; ++s) frames += sss.duration[i * sss.nstate + s];
    line[i].seconds = static_cast<double>(frames) * frame_seconds();
  }
  HTS_Engine_refresh(&impl_->engine);
}

Take HtsSinger::sing(const PhrasePlan& plan, double breath) {
  std::vector<std::string> labels;
  for (const Phone& p : plan.phones) labels.push_back(p.context);
  return impl_->run(std::move(labels), &plan, breath);
}

Take HtsSinger::speak(const PhoneLine& line) {
  std::vector<std::string> labels;
  for (const Phone& p : line) labels.push_back(p.context);
  return impl_->run(std::move(labels), nullptr);
}

}  // namespace lullabo::voice
