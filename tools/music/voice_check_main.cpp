// lullabo-voice-check: measures the sung songs as they are shipped and as they are sung. It
// sings each song's voice again exactly as the build does (the same score, words and cached
// phones), decodes the shipped mix, reads the shipped lyric script, and reports per song and
// for all songs:
//   - lines identified: a speech recogniser (PocketSphinx, US English) chooses, for every sung
//     line, which of the song's twelve lines it heard (a grammar of the twelve lines, so chance
//     is 1 in 12), on the decoded mix, on the dry voice and on the same voice speaking;
//   - words right: the share of the line's words the recogniser hears, with a grammar of only
//     the song's own words in any order;
//   - word error with the general language model;
//   - the wipe: when the display rule shows each line and so starts its wipe, against the
//     voice's first sound, and when the wipe ends against the voice's last sound;
//   - interludes: the short-term loudness of the instrumental passages between verses against
//     that of the verses, on the decoded mix;
//   - pitch: each sung note's median pitch over the middle of the note against the note, and
//     the vibrato's depth on held notes.
//
//   lullabo-voice-check [--song KEY[,KEY...]] [--words] [--lines] [--jobs N] [--assets DIR]
//                       [--songs songs.json --midi-dir DIR --phones-script S --voice-cache DIR]
//
// --words prints what the recogniser heard in every line, three ways and on every take.
// --lines prints one row per line: whether the mix and the dry voice were chosen as that line
// (and if not, which line was chosen instead), the words heard with the song's words, and the
// wipe's start against the voice.

#include <aubio/aubio.h>
#include <nlohmann/json.hpp>
#include <pocketsphinx.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/file_util.h"
#include "content/loudness.h"
#include "content/lyric_builder.h"
#include "content/lyric_script.h"
#include "content/midi_file.h"
#include "content/mp3.h"
#include "content/song_timing.h"
#include "voice/festival_phones.h"
#include "voice/hts_singer.h"
#include "voice/voice_track.h"

namespace {

using namespace lullabo;

constexpr int kRecogniserRate = 16000;
constexpr unsigned kPitchWindow = 2048;
constexpr unsigned kPitchHop = 256;
constexpr float kPitchSilenceDb = -45.0f;
constexpr double kNoteMiddleFrom = 0.25;  // the part of a note whose pitch is judged
constexpr double kNoteMiddleTo = 0.75;
constexpr double kShortestJudgedNote = 0.12;
constexpr double kVibratoNote = 0.6;   // notes at least this long show their vibrato ...
constexpr double kVibratoFrom = 0.45;  // ... over this part of the note
constexpr double kVibratoTo = 0.9;
constexpr double kP90 = 0.9;
constexpr double kTail = 0.5;
// A line is cut for the recogniser from a little before its first sound to a little after
// its last, never into the next or previous line's voice.
constexpr double kCutBefore = 0.15;
constexpr double kCutAfter = 0.2;
constexpr double kShortTermStep = 0.1;

struct Options {
  std::string songs = LULLABO_SONGS_JSON, midi_dir = LULLABO_MIDI_DIR, phones_script = LULLABO_PHONES_SCRIPT_PATH,
              voice_cache = LULLABO_VOICE_CACHE, assets = LULLABO_ASSET_DIR;
  std::string only;
  bool words = false;
  bool lines = false;
  int jobs = 4;
};

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(std::floor(q * static_cast<double>(v.size() - 1) + 0.5))];
}

double worst_abs(const std::vector<double>& v) {
  double w = 0.0;
  for (double x : v) w = std::fabs(x) > std::fabs(w) ? x : w;
  return w;
}

// Pitch track (MIDI key, NaN where unsure) at kPitchHop steps.
std::vector<double> pitch_track(const std::vector<float>& mono, int rate) {
  aubio_pitch_t* p = new_aubio_pitch("yinfft", kPitchWindow, kPitchHop, static_cast<uint_t>(rate));
  aubio_pitch_set_unit(p, "midi");
  // aubio reports no pitch (0) where it finds none; its yinfft confidence is not usable here.
  aubio_pitch_set_silence(p, kPitchSilenceDb);
  fvec_t* in = new_fvec(kPitchHop);
  fvec_t* out = new_fvec(1);
  std::vector<double> track;
  for (std::size_t at = 0; at + kPitchHop <= mono.size(); at += kPitchHop) {
    for (unsigned i = 0; i < kPitchHop; ++i) fvec_set_sample(in, mono[at + i], i);
    aubio_pitch_do(p, in, out);
    const double key = fvec_get_sample(out, 0);
    track.push_back(key > 0 ? key : NAN);
  }
  del_fvec(in);
  del_fvec(out);
  del_aubio_pitch(p);
  return track;
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(voice::words_for_festival(text));
  for (std::string w; in >> w;) {
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
    words.push_back(w);
  }
  return words;
}

std::string joined(const std::vector<std::string>& words) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
  return s;
}

// Festival's US phone set written the way the recogniser's dictionary spells phones.
std::string cmu_phone(const std::string& p) {
  static const std::map<std::string, std::string> other{{"ax", "AH"}, {"axr", "ER"}, {"dx", "D"},  {"el", "L"},
                                                        {"em", "M"},  {"en", "N"},   {"ix", "IH"}, {"nx", "N"}};
  if (const auto it = other.find(p); it != other.end()) return it->second;
  std::string up = p;
  std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return std::toupper(c); });
  return up;
}

// Each word of a line with the phones Festival gives it, for words the dictionary lacks.
std::map<std::string, std::string> pronunciations(const std::vector<std::string>& texts,
                                                  const std::vector<voice::PhoneLine>& phones) {
  std::map<std::string, std::string> out;
  for (std::size_t l = 0; l < texts.size(); ++l) {
    std::vector<std::string> said;
    std::string word_id;
    for (const voice::Phone& p : phones[l]) {
      if (p.name == "pau") continue;
      if (said.empty() || p.word != word_id) said.emplace_back();
      word_id = p.word;
      said.back() += (said.back().empty() ? "" : " ") + cmu_phone(p.name);
    }
    const std::vector<std::string> words = words_of(texts[l]);
    if (words.size() != said.size()) continue;
    for (std::size_t w = 0; w < words.size(); ++w) out.emplace(words[w], said[w]);
  }
  return out;
}

class Recogniser {
 public:
  Recogniser() {
    const std::string model = "/usr/share/pocketsphinx/model/en-us/";
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", (model + "en-us").c_str(), "-lm",
                                   (model + "en-us.lm.bin").c_str(), "-dict", (model + "cmudict-en-us.dict").c_str(),
                                   // each line normalised on its own, so no line's figure depends on the one before
                                   "-cmn", "current", "-logfn", "/dev/null", nullptr);
    if (!config || !(ps_ = ps_init(config))) throw std::runtime_error("cannot start PocketSphinx");
    general_ = ps_get_search(ps_);
  }
  ~Recogniser() { ps_free(ps_); }
  Recogniser(const Recogniser&) = delete;
  Recogniser& operator=(const Recogniser&) = delete;

  // The song's two grammars: any sequence of its words, and exactly one of its lines.
  void learn_song(const std::vector<std::string>& texts, const std::map<std::string, std::string>& said) {
    std::set<std::string> vocabulary;
    std::string lines;
    std::set<std::string> seen_lines;
    for (const std::string& t : texts) {
      const std::vector<std::string> w = words_of(t);
      vocabulary.insert(w.begin(), w.end());
      if (seen_lines.insert(joined(w)).second)
        lines += std::string(lines.empty() ? "" : " | ") + "( " + joined(w) + " )";
    }
    std::string any;
    for (const std::string& w : vocabulary) {
      if (char* known = ps_lookup_word(ps_, w.c_str())) ckd_free(known);
      else if (const auto it = said.find(w); it != said.end()) ps_add_word(ps_, w.c_str(), it->second.c_str(), TRUE);
      else continue;
      any += std::string(any.empty() ? "" : " | ") + w;
    }
    if (ps_set_jsgf_string(ps_, "words", ("#JSGF V1.0;\ngrammar words;\npublic <s> = ( " + any + " )*;\n").c_str()) !=
            0 ||
        ps_set_jsgf_string(ps_, "lines", ("#JSGF V1.0;\ngrammar lines;\npublic <s> = " + lines + ";\n").c_str()) != 0)
      throw std::runtime_error("PocketSphinx does not take the song's grammars");
  }

  enum class Search { kGeneral, kSongWords, kLines };

  std::string hear(const std::vector<float>& mono, int rate, Search search) {
    ps_set_search(ps_, search == Search::kGeneral     ? general_.c_str()
                       : search == Search::kSongWords ? "words"
                                                      : "lines");
    const std::vector<float> at16 = voice::resample(mono, rate, kRecogniserRate);
    std::vector<int16> pcm(at16.size());
    for (std::size_t i = 0; i < at16.size(); ++i)
      pcm[i] = static_cast<int16>(std::clamp(at16[i], -1.0f, 1.0f) * 32767.0f);
    ps_start_utt(ps_);
    ps_process_raw(ps_, pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(ps_);
    const char* hyp = ps_get_hyp(ps_, nullptr);
    return hyp ? hyp : "";
  }

 private:
  ps_decoder_t* ps_ = nullptr;
  std::string general_;
};

// Word-level alignment: edits (substitutions, deletions, insertions) and reference words heard.
struct Alignment {
  int edits = 0;
  int hits = 0;
};

Alignment align(const std::vector<std::string>& ref, const std::vector<std::string>& hyp) {
  // cost first, then most hits among the cheapest
  const std::size_t m = hyp.size();
  std::vector<std::pair<int, int>> row(m + 1);
  for (std::size_t j = 0; j <= m; ++j) row[j] = {static_cast<int>(j), 0};
  const auto better = [](std::pair<int, int> a, std::pair<int, int> b) {
    return a.first < b.first || (a.first == b.first && a.second > b.second);
  };
  for (std::size_t i = 1; i <= ref.size(); ++i) {
    auto diag = row[0];
    row[0] = {static_cast<int>(i), 0};
    for (std::size_t j = 1; j <= m; ++j) {
      const auto up = row[j];
      auto best = std::pair{up.first + 1, up.second};
      if (better({row[j - 1].first + 1, row[j - 1].second}, best)) best = {row[j - 1].first + 1, row[j - 1].second};
      const bool same = ref[i - 1] == hyp[j - 1];
      const std::pair<int, int> d{diag.first + (same ? 0 : 1), diag.second + (same ? 1 : 0)};
      if (better(d, best)) best = d;
      row[j] = best;
      diag = up;
    }
  }
  return {row[m].first, row[m].second};
}

std::vector<float> cut(const std::vector<float>& mono, int rate, double from, double to) {
  const auto a = static_cast<std::size_t>(std::max(0.0, from) * rate);
  const auto b = std::min(mono.size(), static_cast<std::size_t>(std::max(0.0, to) * rate));
  return a < b ? std::vector<float>(mono.begin() + static_cast<std::ptrdiff_t>(a),
                                    mono.begin() + static_cast<std::ptrdiff_t>(b))
               : std::vector<float>{};
}

std::vector<float> mono_of(const content::AudioBuffer& audio) {
  std::vector<float> mono(audio.frames());
  for (std::size_t i = 0; i < mono.size(); ++i) {
    float s = 0.0f;
    for (int c = 0; c < audio.channels; ++c)
      s += audio.samples[i * static_cast<std::size_t>(audio.channels) + static_cast<std::size_t>(c)];
    mono[i] = s / static_cast<float>(audio.channels);
  }
  return mono;
}

// The dry voice played backwards is the control: its lines should be chosen about 1 time in 12.
enum Take { kMix, kDry, kSpoken, kBackwards, kTakes };

struct Row {
  std::string key;
  int transpose = 0;
  int lines = 0, words = 0;
  std::array<int, kTakes> identified{}, hits{}, edits{};
  std::vector<double> cents, vibrato_cents, wipe_start_ms, wipe_end_ms, interlude_lu, lufs, true_peak;
  std::string heard;    // with --words
  std::string listing;  // with --lines
};

Row check_song(const Options& o, const nlohmann::json& entry, voice::HtsSinger& singer, Recogniser& ear) {
  const std::string key = entry["key"].get<std::string>();
  content::MidiSong song = content::read_midi_file(o.midi_dir + "/" + key + ".mid");
  content::fit_to_display_grid(song);
  const std::vector<content::SungPhrase> phrases = content::sung_phrases(song);
  std::vector<std::string> texts;
  for (const auto& p : phrases) texts.push_back(p.text);
  const std::vector<voice::PhoneLine> phones = voice::festival_phones(texts, o.phones_script, o.voice_cache);
  ear.learn_song(texts, pronunciations(texts, phones));

  const content::AudioBuffer mix_audio = content::decode_mp3(o.assets + "/sung/" + entry["file"].get<std::string>());
  const std::vector<float> mix = mono_of(mix_audio);
  const std::vector<content::LyricRow> script =
      content::parse_script(content::read_text_file(o.assets + "/Songs/" + key + ".lyrics"));
  std::vector<content::LyricRow> shown_rows;
  for (const auto& r : script)
    if (r.text != content::kBreakText) shown_rows.push_back(r);

  const double seconds = std::max(mix_audio.seconds(), phrases.back().syllables.back().off + kTail);
  const voice::SungTrack track = voice::sing_song(phrases, phones, singer, seconds);
  // The pitch is judged on the voice without its breath, in which the pitch tracker loses
  // itself (it finds the octave below or above on many notes).
  const std::vector<double> pitch =
      pitch_track(voice::sing_song(phrases, phones, singer, seconds, false).mono, content::kSampleRate);
  const double hop = static_cast<double>(kPitchHop) / content::kSampleRate;
  const auto at = [&](double t) -> double {
    // aubio reports a window's pitch when the window ends
    const auto i = static_cast<std::ptrdiff_t>(std::lround((t + kPitchWindow / 2.0 / content::kSampleRate) / hop));
    return i >= 0 && i < static_cast<std::ptrdiff_t>(pitch.size()) ? pitch[static_cast<std::size_t>(i)] : NAN;
  };
  Row row;
  row.key = key;
  row.transpose = track.transpose;
  // Each line's voice is looked for from halfway after the line before to halfway to the next.
  std::vector<voice::SoundSpan> sounds;
  for (std::size_t l = 0; l < track.plans.size(); ++l) {
    const voice::PhrasePlan& plan = track.plans[l];
    // ... and never where a neighbour's phones are sung (a line may end just before the next begins)
    const auto at_frame = [](const voice::PhrasePlan& p, std::size_t b) {
      return p.start + p.boundaries[b] * p.frame_seconds;
    };
    const double from = l > 0 ? std::max((track.plans[l - 1].last_sound + plan.first_sound) / 2,
                                         at_frame(track.plans[l - 1], track.plans[l - 1].boundaries.size() - 2))
                              : plan.start;
    const double to = l + 1 < track.plans.size() ? std::min((plan.last_sound + track.plans[l + 1].first_sound) / 2,
                                                            at_frame(track.plans[l + 1], 1))
                                                 : at_frame(plan, plan.boundaries.size() - 1);
    sounds.push_back(voice::sound_span(track.mono, from, to));
  }
  for (std::size_t l = 0; l < phrases.size(); ++l) {
    const voice::PhrasePlan& plan = track.plans[l];
    for (const voice::PlannedNote& note : plan.notes) {
      if (note.length >= kShortestJudgedNote) {
        std::vector<double> heard;
        for (double t = note.onset + kNoteMiddleFrom * note.length; t < note.onset + kNoteMiddleTo * note.length;
             t += hop)
          if (const double k = at(t); !std::isnan(k)) heard.push_back(k);
        if (!heard.empty()) row.cents.push_back(std::fabs(100.0 * (quantile(heard, 0.5) - note.key)));
      }
      if (note.length >= kVibratoNote) {
        std::vector<double> heard;
        for (double t = note.onset + kVibratoFrom * note.length; t < note.onset + kVibratoTo * note.length; t += hop)
          if (const double k = at(t); !std::isnan(k)) heard.push_back(100.0 * (k - note.key));
        if (heard.size() > 8) row.vibrato_cents.push_back((quantile(heard, 0.95) - quantile(heard, 0.05)) / 2);
      }
    }
    // The wipe: shown on the first tick of the half second centred on the row's start tick.
    const voice::SoundSpan& s = sounds[l];
    if (l < shown_rows.size()) {
      const double shown = (lullabo::start_tick(shown_rows[l].start) - 0.5) * 0.5;
      row.wipe_start_ms.push_back((shown - s.first) * 1000.0);
      row.wipe_end_ms.push_back((shown + shown_rows[l].end - shown_rows[l].start - s.last) * 1000.0);
    }
    const double from = std::max(s.first - kCutBefore, l > 0 ? sounds[l - 1].last : 0.0);
    const double to = std::min(s.last + kCutAfter, l + 1 < sounds.size() ? sounds[l + 1].first : HUGE_VAL);
    const std::vector<std::string> ref = words_of(phrases[l].text);
    row.words += static_cast<int>(ref.size());
    ++row.lines;
    const voice::Take spoken = singer.speak(phones[l]);
    std::vector<float> backwards = cut(track.mono, content::kSampleRate, from, to);
    std::reverse(backwards.begin(), backwards.end());
    const std::array<std::vector<float>, kTakes> audio{cut(mix, content::kSampleRate, from, to),
                                                       cut(track.mono, content::kSampleRate, from, to), spoken.samples,
                                                       backwards};
    const std::array<int, kTakes> rates{content::kSampleRate, content::kSampleRate, singer.sample_rate(),
                                        content::kSampleRate};
    if (o.words) {
      char timing[96];
      std::snprintf(timing, sizeof timing, " (wipe %+.0f ms at the start, %+.0f ms at the end)",
                    row.wipe_start_ms.back(), row.wipe_end_ms.back());
      row.heard += "  " + phrases[l].text + timing + "\n";
    }
    std::array<std::string, kTakes> chosen, heard_words;
    for (int k = 0; k < kTakes; ++k) {
      const std::string choice = ear.hear(audio[k], rates[k], Recogniser::Search::kLines);
      chosen[k] = choice;
      if (k == kBackwards) {
        row.identified[k] += words_of(choice) == ref ? 1 : 0;
        continue;
      }
      const std::string words = ear.hear(audio[k], rates[k], Recogniser::Search::kSongWords);
      heard_words[k] = words;
      const std::string general = ear.hear(audio[k], rates[k], Recogniser::Search::kGeneral);
      row.identified[k] += words_of(choice) == ref ? 1 : 0;
      row.hits[k] += align(ref, words_of(words)).hits;
      row.edits[k] += align(ref, words_of(general)).edits;
      if (o.words)
        row.heard += std::string("    ") +
                     (k == kMix   ? "mix:    "
                      : k == kDry ? "dry:    "
                                  : "spoken: ") +
                     "[" + choice + "] [" + words + "] [" + general + "]\n";
    }
    if (o.lines) {
      // the line a take was chosen as: "=" for itself, its number (1 to 12) for another, "-" for none
      const auto which = [&](int k) -> std::string {
        const std::vector<std::string> w = words_of(chosen[k]);
        if (w == ref) return "=";
        for (std::size_t m = 0; m < phrases.size(); ++m)
          if (words_of(phrases[m].text) == w) return std::to_string(m + 1);
        return "-";
      };
      char head[160];
      std::snprintf(head, sizeof head, "%2zu  mix %-2s dry %-2s  wipe %+4.0f ms  ", l + 1, which(kMix).c_str(),
                    which(kDry).c_str(), l < shown_rows.size() ? row.wipe_start_ms.back() : NAN);
      row.listing += head + phrases[l].text + "\n      mix heard [" + heard_words[kMix] + "]  dry heard [" +
                     heard_words[kDry] + "]\n";
    }
  }
  // Interludes: the passages between verses against the verses themselves.
  row.lufs.push_back(content::integrated_loudness(mix_audio));
  row.true_peak.push_back(content::true_peak_dbtp(mix_audio));
  const std::vector<std::pair<double, double>> st = content::short_term_loudness(mix_audio, kShortTermStep);
  std::vector<std::pair<double, double>> verse_spans;
  const std::size_t per_verse = content::kLinesPerVerse;
  for (std::size_t v = 0; v * per_verse + per_verse - 1 < sounds.size(); ++v)
    verse_spans.emplace_back(sounds[v * per_verse].first, sounds[v * per_verse + per_verse - 1].last);
  const double verses = content::passage_loudness(st, verse_spans);
  for (std::size_t v = 1; v < verse_spans.size(); ++v)
    row.interlude_lu.push_back(content::passage_loudness(st, {{verse_spans[v - 1].second, verse_spans[v].first}}) -
                               verses);
  return row;
}

std::string pct(int part, int whole) {
  return whole ? std::to_string(static_cast<int>(std::lround(100.0 * part / whole))) + "%" : "-";
}

void print_row(const std::string& name, const std::string& voice, const Row& r) {
  std::printf(
      "| %s | %s | %d / %d / %d / %d | %s / %s / %s | %s / %s / %s | %.0f / %.0f | %.0f | %+.1f | %.0f / %.0f | %.0f | "
      "%.1f / %.1f |\n",
      name.c_str(), voice.c_str(), r.identified[kMix], r.identified[kDry], r.identified[kSpoken],
      r.identified[kBackwards], pct(r.hits[kMix], r.words).c_str(), pct(r.hits[kDry], r.words).c_str(),
      pct(r.hits[kSpoken], r.words).c_str(), pct(r.edits[kMix], r.words).c_str(), pct(r.edits[kDry], r.words).c_str(),
      pct(r.edits[kSpoken], r.words).c_str(), quantile(r.wipe_start_ms, 0.5), worst_abs(r.wipe_start_ms),
      worst_abs(r.wipe_end_ms), worst_abs(r.interlude_lu), quantile(r.cents, 0.5), quantile(r.cents, kP90),
      quantile(r.vibrato_cents, 0.5), r.lufs.empty() ? NAN : *std::min_element(r.lufs.begin(), r.lufs.end()),
      r.true_peak.empty() ? NAN : *std::max_element(r.true_peak.begin(), r.true_peak.end()));
}

int run(const Options& o) {
  const nlohmann::json catalog = nlohmann::json::parse(content::read_text_file(o.songs));
  std::vector<nlohmann::json> entries;
  for (const auto& entry : catalog["songs"])
    if (o.only.empty() || ("," + o.only + ",").find("," + entry["key"].get<std::string>() + ",") != std::string::npos)
      entries.push_back(entry);
  if (entries.empty()) throw std::runtime_error("no song " + o.only);
  std::vector<Row> rows(entries.size());
  std::atomic<std::size_t> next{0};
  std::mutex failed_lock;
  std::string failed;
  std::vector<std::thread> workers;
  // The voice and the recogniser are loaded one worker at a time: loading several at once
  // deadlocked in the C library's stream list now and then, or crashed (PocketSphinx keeps
  // its log file in a global that every decoder it starts closes and opens again).
  std::mutex loading;
  for (int j = 0; j < std::max(1, std::min<int>(o.jobs, static_cast<int>(entries.size()))); ++j)
    workers.emplace_back([&] {
      try {
        std::unique_lock<std::mutex> load(loading);
        voice::HtsSinger singer(voice::kDefaultHtsVoice);
        Recogniser ear;
        load.unlock();
        for (std::size_t i; (i = next++) < entries.size();) rows[i] = check_song(o, entries[i], singer, ear);
      } catch (const std::exception& e) {
        const std::lock_guard<std::mutex> hold(failed_lock);
        failed = e.what();
        next = entries.size();
      }
    });
  for (std::thread& w : workers) w.join();
  if (!failed.empty()) throw std::runtime_error(failed);

  std::printf(
      "| Song | Voice | Lines identified, mix / dry / spoken / dry backwards | Words right (song's words), mix / dry / "
      "spoken | "
      "Word error (general), mix / dry / spoken | Wipe start − voice, median / worst (ms) | Wipe end − last sound, "
      "worst (ms) | Interlude − verses, worst (LU) | Pitch error, median / p90 (cents) | Vibrato (± cents) | Mix "
      "loudness (LUFS) / true peak (dBTP) |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
  Row all;
  for (const Row& r : rows) {
    std::string name = r.key;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    print_row(name, r.transpose == 0 ? "as written" : r.transpose < 0 ? "octave lower" : "octave higher", r);
    all.lines += r.lines;
    all.words += r.words;
    for (int k = 0; k < kTakes; ++k) {
      all.identified[k] += r.identified[k];
      all.hits[k] += r.hits[k];
      all.edits[k] += r.edits[k];
    }
    for (auto [to, from] : {std::pair{&all.cents, &r.cents},
                            {&all.vibrato_cents, &r.vibrato_cents},
                            {&all.wipe_start_ms, &r.wipe_start_ms},
                            {&all.wipe_end_ms, &r.wipe_end_ms},
                            {&all.interlude_lu, &r.interlude_lu},
                            {&all.lufs, &r.lufs},
                            {&all.true_peak, &r.true_peak}})
      to->insert(to->end(), from->begin(), from->end());
  }
  if (rows.size() > 1) print_row("**All " + std::to_string(all.lines) + " lines**", "", all);
  if (o.words)
    for (const Row& r : rows) std::printf("\n%s\n%s", r.key.c_str(), r.heard.c_str());
  if (o.lines)
    for (const Row& r : rows) std::printf("\n%s\n%s", r.key.c_str(), r.listing.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options o;
    for (int i = 1; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--words" || a == "--lines") {
        (a == "--words" ? o.words : o.lines) = true;
        continue;
      }
      if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
      if (a == "--song") o.only = argv[++i];
      else if (a == "--jobs") o.jobs = std::stoi(argv[++i]);
      else if (a == "--assets") o.assets = argv[++i];
      else if (a == "--songs") o.songs = argv[++i];
      else if (a == "--midi-dir") o.midi_dir = argv[++i];
      else if (a == "--phones-script") o.phones_script = argv[++i];
      else if (a == "--voice-cache") o.voice_cache = argv[++i];
      else throw std::runtime_error("unknown option " + a);
    }
    return run(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lullabo-voice-check: %s\n", e.what());
    return 1;
  }
}
