// lullabo-song: renders one score (the MIDI that abc2midi made of it) to an MP3 and, for the
// animal songs, writes its lyric script from the same notes.
//
//   lullabo-song --midi S.mid --score S.abc --soundfont GM.sf2 --out S.mp3
//                [--lyrics S.lyrics --advance-ticks 51,102] [--loop] [--tail SECONDS] [--summary S.json]
//                [--sung-out SUNG.mp3 --phones-script phones.scm --voice-cache DIR]
//
// The advance ticks are the lyric ticks (half seconds) at which the song's scenes change.
// With --sung-out the song is also written with its words sung over the same accompaniment.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "content/file_util.h"
#include "content/limiter.h"
#include "content/loudness.h"
#include "content/lyric_builder.h"
#include "content/mp3.h"
#include "content/score_directives.h"
#include "content/song_timing.h"
#include "content/synth.h"
#include "voice/festival_phones.h"
#include "voice/hts_singer.h"
#include "voice/voice_track.h"

namespace {

using namespace lullabo::content;
namespace voice = lullabo::voice;

// Every song and library sound is brought to one loudness, so none is louder than the next.
constexpr double kTargetLufs = -18.0;
// Headroom before encoding: MP3 encoding can raise peaks by a fraction of a dB.
constexpr double kPeakCeilingDbfs = -3.0;
constexpr double kNoCeiling = 100.0;
constexpr double kMaxTailSeconds = 6.0;
constexpr double kEdgeFadeSeconds = 0.004;
constexpr double kEndFadeSeconds = 0.05;
// When a ringing tail is cut short (--tail), it fades out over this long instead.
constexpr double kCutTailFadeSeconds = 0.5;
constexpr int kLoopCycles = 3;  // the middle of three cycles starts and ends inside the music
constexpr Mp3Quality kSongQuality{2, 2};
constexpr double kSecondsPerTick = 0.5;  // a lyric tick is half a second
// The sung voice sits this far above the accompaniment of the verses, loud enough to follow
// the words (chosen with lullabo-voice-check; docs/music.md has the figures).
constexpr double kLeadOverAccompanimentLu = 16.0;
// While a verse is sung the accompaniment steps back. A cut in the speech band as well (6 or
// 10 dB around 2.5 kHz, or 6 dB around 3.5 kHz) did not help the words (docs/music.md).
constexpr double kRoomDuckDb = -8.0;
constexpr double kRoomLead = 0.3;  // before a verse's first sound ...
constexpr double kRoomTail = 0.3;  // ... and after its last
constexpr double kRoomRamp = 0.4;
// The music between verses plays at the verses' loudness, so the song never seems to stop.
constexpr double kInterludeOverVersesLu = 0.0;
constexpr double kMaxInterludeGainDb = 12.0;
// A tune note starting this close to a sung line counts as under it.
constexpr double kTuneSpanSlack = 0.02;
constexpr int kSungLevelPasses = 3;
constexpr double kVoiceCrestDb = 10.0;

struct Options {
  std::string midi, score, soundfont, out, lyrics, summary;
  std::string sung_out, phones_script, voice_cache;
  bool loop = false;
  std::optional<double> tail;
  std::optional<SceneChanges> changes;
};

Options parse_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
      return argv[++i];
    };
    if (a == "--midi") o.midi = value();
    else if (a == "--score") o.score = value();
    else if (a == "--soundfont") o.soundfont = value();
    else if (a == "--out") o.out = value();
    else if (a == "--lyrics") o.lyrics = value();
    else if (a == "--summary") o.summary = value();
    else if (a == "--sung-out") o.sung_out = value();
    else if (a == "--phones-script") o.phones_script = value();
    else if (a == "--voice-cache") o.voice_cache = value();
    else if (a == "--loop") o.loop = true;
    else if (a == "--tail") o.tail = std::stod(value());
    else if (a == "--advance-ticks") {
      const std::string v = value();
      const auto comma = v.find(',');
      if (comma == std::string::npos) throw std::runtime_error("--advance-ticks wants two ticks: FIRST,SECOND");
      o.changes = SceneChanges{std::stoi(v.substr(0, comma)) * kSecondsPerTick,
                               std::stoi(v.substr(comma + 1)) * kSecondsPerTick};
    } else throw std::runtime_error("unknown option " + a);
  }
  if (o.midi.empty() || o.score.empty() || o.soundfont.empty() || o.out.empty())
    throw std::runtime_error(
        "usage: lullabo-song --midi M --score S --soundfont F --out O [--lyrics L --advance-ticks A,B] [--loop]");
  if (!o.lyrics.empty() && !o.changes) throw std::runtime_error("--lyrics needs --advance-ticks");
  if (!o.sung_out.empty() && (o.phones_script.empty() || o.voice_cache.empty()))
    throw std::runtime_error("--sung-out needs --phones-script and --voice-cache");
  return o;
}

// Seamless loop: three cycles of the music back to back, keeping the middle one, whose start
// already carries the reverb tail of the cycle before, just as its end runs into the next.
AudioBuffer render_loop(Synth& synth, const MidiSong& song) {
  // The cycle is every bar of the score, trailing rests included. abc2midi ends its tracks a
  // few ticks after the last bar line; a tolerance keeps that from adding a bar.
  const std::int64_t tolerance = song.ticks_per_quarter / 8;
  const std::int64_t last = std::max(song.end_tick, song.last_note_off_tick());
  const double cycle = song.seconds_at(song.bar_end_after(last - tolerance));
  std::vector<MidiEvent> events;
  for (int c = 0; c < kLoopCycles; ++c)
    for (MidiEvent e : song.events) {
      e.seconds += c * cycle;
      events.push_back(e);
    }
  AudioBuffer all = synth.render(events, 0.0);
  // The loop is the second cycle, one cycle in and one cycle long: it starts
  // with the first cycle's tails already sounding, as it will when it repeats.
  const auto begin = static_cast<std::size_t>(std::llround(cycle * kSampleRate));
  AudioBuffer loop;
  loop.channels = all.channels;
  loop.samples.assign(all.samples.begin() + static_cast<std::ptrdiff_t>(begin * all.channels),
                      all.samples.begin() + static_cast<std::ptrdiff_t>(2 * begin * all.channels));
  return loop;
}

double first_tempo_bpm(const MidiSong& song) {
  const double spt =
      song.tempo_map.size() > 1 ? song.tempo_map[1].seconds_per_tick : song.tempo_map[0].seconds_per_tick;
  return 60.0 / (spt * song.ticks_per_quarter);
}

using Span = std::pair<double, double>;

// The tune's own notes (on the tracks and channels that carry the words) while a line is sung:
// under the singer nothing doubles the tune, in the intro and the interludes it plays as written.
std::vector<MidiEvent> without_tune_under(const MidiSong& song, const std::vector<SungPhrase>& phrases) {
  std::set<std::pair<int, int>> tune;  // track, channel
  std::vector<Span> sung;
  for (const SungPhrase& p : phrases) {
    sung.emplace_back(p.syllables.front().on - kTuneSpanSlack, p.syllables.back().off + kTuneSpanSlack);
    for (const SungSyllable& syl : p.syllables)
      for (const MidiEvent& e : song.events)
        if (e.kind == MidiKind::kNoteOn && e.data2 > 0 && e.data1 == syl.key && std::fabs(e.seconds - syl.on) < 1e-6)
          tune.emplace(e.track, e.channel);
  }
  std::vector<MidiEvent> kept;
  for (const MidiEvent& e : song.events) {
    const bool note = e.kind == MidiKind::kNoteOn || e.kind == MidiKind::kNoteOff;
    const bool under = std::any_of(sung.begin(), sung.end(),
                                   [&](const Span& s) { return e.seconds >= s.first && e.seconds < s.second; });
    // a note-off whose note was dropped does nothing, so only note-ons need go
    if (note && e.kind == MidiKind::kNoteOn && under && tune.count({e.track, e.channel}) != 0) continue;
    kept.push_back(e);
  }
  return kept;
}

std::vector<std::string> texts_of(const std::vector<SungPhrase>& phrases) {
  std::vector<std::string> texts;
  for (const SungPhrase& p : phrases) texts.push_back(p.text);
  return texts;
}

// From the first sound of each verse's first line to the last sound of its last line.
std::vector<Span> verse_spans(const std::vector<voice::SoundSpan>& sounds) {
  std::vector<Span> spans;
  for (std::size_t v = 0; v + kLinesPerVerse <= sounds.size(); v += kLinesPerVerse)
    spans.emplace_back(sounds[v].first, sounds[v + kLinesPerVerse - 1].last);
  return spans;
}

// 1 while a verse is sung, 0 in the intro, the interludes and the ending, with smooth ramps.
std::vector<float> verse_weight(const std::vector<Span>& verses, std::size_t frames) {
  std::vector<float> w(frames, 0.0f);
  for (const Span& v : verses) {
    const double a = v.first - kRoomLead, b = v.second + kRoomTail;
    for (std::size_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double x = std::min(std::clamp((t - (a - kRoomRamp)) / kRoomRamp, 0.0, 1.0),
                                std::clamp(((b + kRoomRamp) - t) / kRoomRamp, 0.0, 1.0));
      w[i] = std::max(w[i], static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x)));
    }
  }
  return w;
}

AudioBuffer part_of(const AudioBuffer& audio, const std::vector<Span>& spans) {
  AudioBuffer out;
  out.channels = audio.channels;
  for (const Span& s : spans) {
    const auto a = std::min(audio.frames(), static_cast<std::size_t>(std::max(0.0, s.first) * kSampleRate));
    const auto b = std::min(audio.frames(), static_cast<std::size_t>(std::max(0.0, s.second) * kSampleRate));
    if (a < b)
      out.samples.insert(out.samples.end(), audio.samples.begin() + static_cast<std::ptrdiff_t>(a * audio.channels),
                         audio.samples.begin() + static_cast<std::ptrdiff_t>(b * audio.channels));
  }
  return out;
}

// The stretches between verses.
std::vector<Span> interlude_spans(const std::vector<Span>& verses) {
  std::vector<Span> spans;
  for (std::size_t v = 0; v + 1 < verses.size(); ++v) spans.emplace_back(verses[v].second, verses[v + 1].first);
  return spans;
}

// The same song with its words sung: the accompaniment rendered again without the tune under
// the singer, stepping back while a verse is sung, the voice set kLeadOverAccompanimentLu above it, and the intro, interludes and
// ending brought to the verses' loudness.
nlohmann::json render_sung(const Options& o, MidiSong song, const ScoreDirectives& directives,
                           const std::vector<SungPhrase>& phrases, const voice::SungTrack& track, Synth& synth,
                           std::size_t frames) {
  song.events = without_tune_under(song, phrases);
  apply_layers(song, directives.layers);
  AudioBuffer music = synth.render(song.events, kMaxTailSeconds);
  music.samples.resize(frames * static_cast<std::size_t>(music.channels),
                       0.0f);  // as long as the hummed song: one script serves both
  const std::vector<Span> verses = verse_spans(track.sounds);
  const std::vector<float> weight = verse_weight(verses, frames);
  // Under the verses: softer.
  AudioBuffer under = music;
  for (float& x : under.samples) x = static_cast<float>(x * db_to_gain(kRoomDuckDb));
  AudioBuffer sung = voice::centred(track.mono);
  sung.samples.resize(music.samples.size(), 0.0f);
  // The synthetic voice's glottal pulses peak high above its loudness; they are held on the
  // voice alone, so the mix is not pulled down under every loud syllable.
  normalise(sung, kTargetLufs, kNoCeiling);
  limit_peaks(sung, kTargetLufs + kVoiceCrestDb);
  const double under_lufs = integrated_loudness(part_of(under, verses));
  apply_gain(sung, db_to_gain(under_lufs + kLeadOverAccompanimentLu - integrated_loudness(part_of(sung, verses))));
  const double lead_lu = integrated_loudness(part_of(sung, verses)) - under_lufs;
  // The verses as they will sound, against the music between them.
  AudioBuffer verse_mix = under;
  for (std::size_t i = 0; i < verse_mix.samples.size(); ++i) verse_mix.samples[i] += sung.samples[i];
  const std::vector<Span> interludes = interlude_spans(verses);
  const double between_db = std::clamp(integrated_loudness(part_of(verse_mix, verses)) -
                                           integrated_loudness(part_of(music, interludes)) + kInterludeOverVersesLu,
                                       -kMaxInterludeGainDb, kMaxInterludeGainDb);
  const double between_gain = db_to_gain(between_db);
  for (std::size_t i = 0; i < frames; ++i) {
    const double w = weight[i];
    for (int c = 0; c < music.channels; ++c) {
      const std::size_t k = i * static_cast<std::size_t>(music.channels) + static_cast<std::size_t>(c);
      music.samples[k] =
          static_cast<float>((1.0 - w) * between_gain * music.samples[k] + w * under.samples[k] + sung.samples[k]);
    }
  }
  fade_edges(music, kEdgeFadeSeconds, kEndFadeSeconds);
  // The voice's peaks meet the limiter, which takes a little loudness; further passes win it back.
  double limited_db = 0.0;
  for (int pass = 0; pass < kSungLevelPasses; ++pass) {
    normalise(music, kTargetLufs, kNoCeiling);
    limited_db = limit_peaks(music, kPeakCeilingDbfs);
  }
  write_mp3(o.sung_out, music, kSongQuality);
  // each line's first phone moved earlier and last note held longer (ms) to be heard where
  // its row is wiped
  nlohmann::json adjusts = nlohmann::json::array();
  for (const voice::PlanAdjust& a : track.adjusts)
    adjusts.push_back({std::lround(a.earlier * 1000.0), std::lround(a.longer * 1000.0)});
  return {{"file", o.sung_out},
          {"line_adjust_ms", adjusts},
          {"voice_transpose", track.transpose},
          {"lead_over_accompaniment_lu", lead_lu},
          {"interlude_gain_db", between_db},
          {"loudness_lufs", integrated_loudness(music)},
          {"peak_dbfs", peak_dbfs(music)},
          {"limiter_db", limited_db}};
}

// The rows the lyric script shows: each line from its voice's first sound to its last, as heard
// in the sung voice.
std::vector<SungLine> lines_as_sung(const std::vector<SungPhrase>& phrases, const voice::SungTrack& track) {
  std::vector<SungLine> lines;
  for (std::size_t i = 0; i < phrases.size(); ++i)
    lines.push_back(shown_line(track.sounds[i].first, track.sounds[i].last, phrases[i].text));
  return lines;
}

int run(const Options& o) {
  const std::string abc = read_text_file(o.score);
  const ScoreDirectives directives = parse_directives(abc);
  MidiSong song = read_midi_file(o.midi);
  // An animal song's lines begin where the karaoke display can start their wipes.
  if (o.changes) fit_to_display_grid(song);
  const std::vector<SungPhrase> phrases = sung_phrases(song);
  const MidiSong plain = song;
  apply_layers(song, directives.layers);

  SynthSettings settings;
  settings.reverb = directives.reverb;
  Synth synth(o.soundfont, settings);
  AudioBuffer audio = o.loop ? render_loop(synth, song) : synth.render(song.events, o.tail.value_or(kMaxTailSeconds));
  if (!o.loop) fade_edges(audio, kEdgeFadeSeconds, o.tail ? kCutTailFadeSeconds : kEndFadeSeconds);
  normalise(audio, kTargetLufs, kNoCeiling);
  const double limited_db = limit_peaks(audio, kPeakCeilingDbfs);
  write_mp3(o.out, audio, kSongQuality);

  nlohmann::json summary = {
      {"file", o.out},
      {"seconds", audio.seconds()},
      {"tempo_bpm", first_tempo_bpm(song)},
      {"meter", std::to_string(song.meter_numerator) + "/" + std::to_string(song.meter_denominator)},
      {"loudness_lufs", integrated_loudness(audio)},
      {"peak_dbfs", peak_dbfs(audio)},
      {"limiter_db", limited_db}};
  std::optional<voice::SungTrack> track;
  if (!o.sung_out.empty()) {
    const std::vector<voice::PhoneLine> phones =
        voice::festival_phones(texts_of(phrases), o.phones_script, o.voice_cache);
    voice::HtsSinger singer(voice::kDefaultHtsVoice);
    track = voice::sing_song(phrases, phones, singer, audio.seconds());
  }
  if (!o.lyrics.empty()) {
    const std::vector<LyricRow> rows =
        build_script_rows(track ? lines_as_sung(phrases, *track) : sung_lines(song), *o.changes, audio.seconds());
    write_if_changed(o.lyrics, format_script(rows));
    nlohmann::json breaks = nlohmann::json::array();
    for (const LyricRow& r : rows)
      if (r.text == kBreakText) breaks.push_back({r.start, r.end});
    summary["breaks"] = breaks;
    summary["scene_changes"] = {o.changes->first, o.changes->second};
  }
  if (track) summary["sung"] = render_sung(o, plain, directives, phrases, *track, synth, audio.frames());
  if (!o.summary.empty()) write_if_changed(o.summary, summary.dump(2) + "\n");
  std::printf("%s: %.1f s, %.1f LUFS, peak %.1f dBFS\n", o.out.c_str(), audio.seconds(),
              summary["loudness_lufs"].get<double>(), summary["peak_dbfs"].get<double>());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parse_options(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lullabo-song: %s\n", e.what());
    return 1;
  }
}
