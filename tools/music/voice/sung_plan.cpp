#include "voice/sung_plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/song_timing.h"

namespace lullabo::voice {

namespace {

constexpr double kLeadSilence = 0.15;       // silence before the first consonant
constexpr double kTailSilence = 0.25;       // silence after the line, for the voice to die away
constexpr double kBreath = 0.22;            // the line's last note ends this early ...
constexpr double kMinLastNoteShare = 0.55;  // ... but keeps at least this share of its length
constexpr double kMaxOnsetShare = 0.4;      // consonants before a beat take at most this of the note before
constexpr double kMaxCodaShare = 0.35;      // consonants closing a syllable take at most this of it
// A line's first consonants take about content::kLineLead, so its first sound begins where
// the display starts its wipe; they are squeezed or stretched by at most this much.
constexpr double kLineLeadSlack = 0.03;
// How long a line's first phone sounds before it is heard (measured with lullabo-voice-check:
// the moment the voice comes within 35 dB of the line's loudest).
double quiet_start(const std::string& phone) {
  static const std::vector<std::pair<std::vector<std::string>, double>> kinds{
      {{"b", "d", "g"}, 0.145},                                 // a voiced closure
      {{"hh"}, 0.15},                                           // breath
      {{"dh"}, 0.115},                                          // a soft buzz
      {{"p", "t", "k"}, 0.01},                                  // a burst
      {{"s", "sh", "z", "zh", "f", "th", "ch", "jh"}, -0.015},  // a hiss, heard a little ahead
  };
  for (const auto& [names, seconds] : kinds)
    if (std::find(names.begin(), names.end(), phone) != names.end()) return seconds;
  return 0.035;  // a vowel or sonorant coming out of silence
}
constexpr int kMinPhoneFrames = 5;       // the HTS voice has five states per phone
constexpr double kGlideSeconds = 0.045;  // pitch moves to the next note over about this long
// A sung vibrato: about +-40 cents at 5.4 Hz, growing in after the note has begun.
constexpr double kVibratoHz = 5.4;
constexpr double kVibratoSemitones = 0.4;
constexpr double kVibratoDelay = 0.15;
constexpr double kVibratoRamp = 0.25;
// A singer's pitch wanders a little: a slow drift of a few cents, different in every line.
constexpr double kDriftSemitones = 0.06;
constexpr double kDriftHz = 0.7;
constexpr double kStopSeconds = 0.055;
constexpr double kFricativeSeconds = 0.085;
constexpr double kSonorantSeconds = 0.06;

double class_seconds(const std::string& p) {
  static const std::vector<std::string> stops{"p", "b", "t", "d", "k", "g", "ch", "jh"};
  static const std::vector<std::string> fricatives{"f", "v", "th", "dh", "s", "z", "sh", "zh", "hh"};
  if (std::find(stops.begin(), stops.end(), p) != stops.end()) return kStopSeconds;
  if (std::find(fricatives.begin(), fricatives.end(), p) != fricatives.end()) return kFricativeSeconds;
  return kSonorantSeconds;
}

// Against the long vowels of singing, consonants as short as in speech are easily missed: they
// are sung half as long again as the voice says them (measured with lullabo-voice-check; the
// caps before a beat and after a vowel still hold).
constexpr double kConsonantStretch = 1.5;

// A consonant as long as the voice sings it, or as long as its kind when not measured.
double consonant_seconds(const Phone& p) {
  return p.seconds > 0.0 ? kConsonantStretch * p.seconds : class_seconds(p.name);
}

bool ends_word(const std::string& syllable) {
  return syllable.empty() || !(std::isalnum(static_cast<unsigned char>(syllable.back())) || syllable.back() == '\'');
}

struct Syllable {
  std::vector<Phone> phones;
};
using Word = std::vector<Syllable>;

std::vector<Word> festival_words(const PhoneLine& line) {
  std::vector<Word> words;
  std::string word_id, syllable_id;
  for (const Phone& p : line) {
    if (p.name == "pau") continue;  // pauses inside a line are not sung
    if (words.empty() || p.word != word_id) {
      words.emplace_back();
      word_id = p.word;
      syllable_id.clear();
    }
    if (words.back().empty() || p.syllable != syllable_id) {
      words.back().emplace_back();
      syllable_id = p.syllable;
    }
    words.back().back().phones.push_back(p);
  }
  return words;
}

std::vector<std::vector<content::SungSyllable>> score_words(const content::SungPhrase& phrase) {
  std::vector<std::vector<content::SungSyllable>> words(1);
  for (const content::SungSyllable& s : phrase.syllables) {
    words.back().push_back(s);
    if (ends_word(s.text)) words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// A spoken syllable with the notes it is sung on.
struct Unit {
  std::vector<Phone> phones;
  std::vector<PlannedNote> notes;
};

// Festival may split a word into more or fewer syllables than the score: extra notes are sung
// on the syllable's vowel (a melisma), extra syllables share a note.
void pair_word(const Word& spoken, const std::vector<content::SungSyllable>& sung, int transpose,
               std::vector<Unit>& units) {
  const std::size_t kf = spoken.size();
  const std::size_t ks = sung.size();
  for (std::size_t j = 0; j < kf; ++j) {
    Unit u{spoken[j].phones, {}};
    if (kf <= ks) {
      for (std::size_t n = j * ks / kf; n < (j + 1) * ks / kf; ++n)
        u.notes.push_back({sung[n].on, sung[n].key + transpose, 0.0});
    } else {
      const std::size_t n = j * ks / kf;
      std::size_t first = j, count = 0;
      while (first > 0 && (first - 1) * ks / kf == n) --first;
      for (std::size_t k = first; k < kf && k * ks / kf == n; ++k) ++count;
      const double share = (sung[n].off - sung[n].on) / static_cast<double>(count);
      u.notes.push_back({sung[n].on + static_cast<double>(j - first) * share, sung[n].key + transpose, 0.0});
    }
    units.push_back(std::move(u));
  }
}

std::vector<Unit> pair_units(const content::SungPhrase& phrase, const PhoneLine& line, int transpose) {
  std::vector<Word> spoken = festival_words(line);
  std::vector<std::vector<content::SungSyllable>> sung = score_words(phrase);
  if (spoken.empty()) throw std::runtime_error("voice: festival has no phones for \"" + phrase.text + "\"");
  if (spoken.size() != sung.size()) {
    // Words split differently: pair the whole line syllable by syllable.
    Word all;
    for (const Word& w : spoken) all.insert(all.end(), w.begin(), w.end());
    spoken = {all};
    sung = {phrase.syllables};
  }
  std::vector<Unit> units;
  for (std::size_t w = 0; w < spoken.size(); ++w) pair_word(spoken[w], sung[w], transpose, units);
  return units;
}

struct Parts {
  std::size_t first_vowel = 0, last_vowel = 0;  // indices into the unit's phones
};

Parts parts_of(const std::vector<Phone>& phones) {
  Parts p{phones.size(), 0};
  for (std::size_t i = 0; i < phones.size(); ++i)
    if (phones[i].vowel) {
      p.first_vowel = std::min(p.first_vowel, i);
      p.last_vowel = i;
    }
  if (p.first_vowel == phones.size()) p.first_vowel = p.last_vowel = phones.size() / 2;  // a syllable without a vowel
  return p;
}

double sum_seconds(const std::vector<Phone>& phones, std::size_t from, std::size_t to) {
  double s = 0.0;
  for (std::size_t i = from; i < to; ++i) s += consonant_seconds(phones[i]);
  return s;
}

}  // namespace

PhrasePlan plan_phrase(const content::SungPhrase& phrase, const PhoneLine& line, int transpose, double frame_seconds,
                       const PlanAdjust& adjust) {
  std::vector<Unit> units = pair_units(phrase, line, transpose);
  const content::SungSyllable& last = phrase.syllables.back();
  const double last_length = last.off - units.back().notes.back().onset;
  const double end = units.back().notes.back().onset +
                     std::max(kMinLastNoteShare * last_length, last_length - kBreath) + adjust.longer;
  for (std::size_t i = 0; i < units.size(); ++i) {
    auto& notes = units[i].notes;
    for (std::size_t n = 0; n < notes.size(); ++n) {
      const double next = n + 1 < notes.size()   ? notes[n + 1].onset
                          : i + 1 < units.size() ? units[i + 1].notes.front().onset
                                                 : end;
      notes[n].length = next - notes[n].onset;
    }
  }
  // Consonants before each beat, capped by the note before it.
  std::vector<double> onset(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const Parts p = parts_of(units[i].phones);
    const double want = sum_seconds(units[i].phones, 0, p.first_vowel);
    onset[i] = i == 0
                   ? std::clamp(want, content::kLineLead - kLineLeadSlack, content::kLineLead + kLineLeadSlack)
                   : std::min(want, kMaxOnsetShare * (units[i].notes.front().onset - units[i - 1].notes.front().onset));
  }
  // A line is heard a little after its first phone begins: as the voice comes out of silence,
  // after the silent closure of a voiced stop, after the quiet start of an "h" or a "th"; a
  // hiss is heard at once. That part comes before the line's first sound.
  const double audible_lead = onset.front();
  onset.front() += quiet_start(parts_of(units.front().phones).first_vowel > 0 ? units.front().phones.front().name : "");
  // Phone end times in song seconds, phone by phone.
  PhrasePlan plan;
  plan.frame_seconds = frame_seconds;
  plan.first_sound = units.front().notes.front().onset - audible_lead;
  plan.last_sound = end;
  // a correction moves the whole first syllable's onset, its consonants and its vowel alike
  plan.start = units.front().notes.front().onset - onset.front() - adjust.earlier - kLeadSilence;
  std::vector<double> ends;
  plan.phones.push_back({"pau", false, "0", "0", line.front().context});
  ends.push_back(units.front().notes.front().onset - onset.front() - adjust.earlier);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::vector<Phone>& ph = units[i].phones;
    const Parts p = parts_of(ph);
    // a line that begins on a vowel begins it as early as consonants would
    const double beat =
        units[i].notes.front().onset - (p.first_vowel == 0 ? onset[i] : 0.0) - (i == 0 ? adjust.earlier : 0.0);
    const double window_end = i + 1 < units.size() ? units[i + 1].notes.front().onset - onset[i + 1] : end;
    const double want_onset = sum_seconds(ph, 0, p.first_vowel);
    double t = beat - onset[i];
    for (std::size_t k = 0; k < p.first_vowel; ++k) {
      t += consonant_seconds(ph[k]) * (want_onset > 0 ? onset[i] / want_onset : 0.0);
      ends.push_back(t);
    }
    const double window = window_end - beat;
    const double want_coda = sum_seconds(ph, p.last_vowel + 1, ph.size());
    const double coda = std::min(want_coda, kMaxCodaShare * window);
    const double nucleus = window - coda;
    const std::size_t nucleus_count = p.last_vowel + 1 - p.first_vowel;
    for (std::size_t k = p.first_vowel; k <= p.last_vowel; ++k)
      ends.push_back(beat + nucleus * static_cast<double>(k - p.first_vowel + 1) / static_cast<double>(nucleus_count));
    t = beat + nucleus;
    for (std::size_t k = p.last_vowel + 1; k < ph.size(); ++k) {
      t += consonant_seconds(ph[k]) * (want_coda > 0 ? coda / want_coda : 0.0);
      ends.push_back(t);
    }
    plan.phones.insert(plan.phones.end(), ph.begin(), ph.end());
    plan.notes.insert(plan.notes.end(), units[i].notes.begin(), units[i].notes.end());
  }
  plan.phones.push_back({"pau", false, "0", "0", line.back().context});
  ends.push_back(end + kTailSilence);

  plan.boundaries.push_back(0);
  for (double e : ends) {
    const int f = static_cast<int>(std::lround((e - plan.start) / frame_seconds));
    plan.boundaries.push_back(std::max(f, plan.boundaries.back() + kMinPhoneFrames));
  }

  // Pitch: each note from its onset, consonants before a beat already on the coming note,
  // with short glides between notes and a gentle vibrato on held notes.
  const auto frames = static_cast<std::size_t>(plan.boundaries.back());
  // the drift starts from a phase of its own in every line (from the line's first note)
  const double drift_phase = std::fmod(plan.first_sound * 7.31, 2.0 * std::numbers::pi);
  std::vector<double> step(frames);
  std::vector<double> vibrato(frames, 0.0);
  for (std::size_t f = 0; f < frames; ++f) {
    const double t = plan.start + (static_cast<double>(f) + 0.5) * frame_seconds;
    std::size_t n = 0;
    // the step sits half a glide early, so the smoothed pitch arrives as the vowel starts
    while (n + 1 < plan.notes.size() && plan.notes[n + 1].onset - kGlideSeconds / 2 <= t) ++n;
    step[f] = plan.notes[n].key;
    const double held = t - plan.notes[n].onset - kVibratoDelay;
    const double depth = kVibratoSemitones * std::clamp(held / kVibratoRamp, 0.0, 1.0);
    vibrato[f] = depth * std::sin(2.0 * std::numbers::pi * kVibratoHz * std::max(0.0, held)) +
                 kDriftSemitones * std::sin(2.0 * std::numbers::pi * kDriftHz * (t - plan.first_sound) + drift_phase);
  }
  const int half = std::max(1, static_cast<int>(std::lround(kGlideSeconds / frame_seconds / 2.0)));
  plan.semitones.resize(frames);
  for (std::size_t f = 0; f < frames; ++f) {
    double sum = 0.0;
    int count = 0;
    for (int d = -half; d <= half; ++d) {
      const auto g = static_cast<std::ptrdiff_t>(f) + d;
      if (g < 0 || g >= static_cast<std::ptrdiff_t>(frames)) continue;
      sum += step[static_cast<std::size_t>(g)];
      ++count;
    }
    plan.semitones[f] = sum / count + vibrato[f];
  }
  return plan;
}

}  // namespace lullabo::voice
