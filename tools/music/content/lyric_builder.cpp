#include "content/lyric_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string_view>

namespace lullabo::content {

namespace {

// The wipe runs over the line and finishes within this long of the last syllable's onset
// (sooner if the note is shorter), so a long held last note does not drag the wipe.
constexpr double kLastSyllableWipe = 0.6;
// Break durations in order of preference: long enough to read as a pause, within the
// 0.5 s grid the break times use.
constexpr std::array<double, 3> kBreakDurations{1.0, 1.5, 0.5};
constexpr double kHalf = 0.5;
// Times are kept to the millisecond so what is checked is what is written.
constexpr double kTimeResolution = 1000.0;

bool starts_line(const std::string& s) { return !s.empty() && (s[0] == '/' || s[0] == '\\'); }

// abc2midi names the track that carries the words with this text.
constexpr std::string_view kLyricTrackName = "notes/lyric track";

bool is_syllable(const MidiEvent& e, const std::set<int>& lyric_tracks) {
  // abc2midi puts names, comments and directives at tick 0 and the music from tick 1 on.
  return e.kind == MidiKind::kText && e.tick > 0 && lyric_tracks.count(e.track) != 0 && !e.text.empty() &&
         e.text[0] != '@' && e.text[0] != '%' && e.text != kLyricTrackName;
}

// Tracks whose text events include line starts: those carry words.
std::set<int> lyric_tracks_of(const MidiSong& song) {
  std::set<int> tracks;
  for (const MidiEvent& e : song.events)
    if (e.kind == MidiKind::kText && starts_line(e.text)) tracks.insert(e.track);
  return tracks;
}

std::string tidy(const std::string& raw) {
  std::string out;
  for (char c : raw) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

double to_ms(double seconds) { return std::round(seconds * kTimeResolution) / kTimeResolution; }

struct Note {
  double on = 0.0;
  double off = 0.0;
  int key = 0;
};

// The note a syllable is sung on: the first note starting at or after it on its track.
Note note_at(const MidiSong& song, std::size_t text_index) {
  const MidiEvent& text = song.events[text_index];
  for (std::size_t i = text_index + 1; i < song.events.size(); ++i) {
    const MidiEvent& on = song.events[i];
    if (on.track != text.track || on.kind != MidiKind::kNoteOn) continue;
    for (std::size_t j = i + 1; j < song.events.size(); ++j) {
      const MidiEvent& off = song.events[j];
      if (off.track == on.track && off.kind == MidiKind::kNoteOff && off.channel == on.channel && off.data1 == on.data1)
        return {on.seconds, off.seconds, on.data1};
    }
    return {on.seconds, on.seconds, on.data1};
  }
  throw std::runtime_error("lyrics: syllable \"" + text.text + "\" has no note");
}

double floor_half(double t) { return std::floor(t / kHalf + 1e-9) * kHalf; }
double ceil_half(double t) { return std::ceil(t / kHalf - 1e-9) * kHalf; }

// Chooses the break after a verse. `last` is the verse's last sung line, `next_start` the start
// of the next verse's first line (or the song's end, with `has_next` false).
LyricRow place_break(const SungLine& last, double next_start, bool has_next, std::optional<double> change, int verse) {
  const double earliest = ceil_half(last.end);
  const double latest_end = has_next ? next_start : floor_half(next_start);
  double best_cost = std::numeric_limits<double>::infinity();
  LyricRow best;
  for (double s = earliest; s + kBreakDurations.back() <= latest_end + 1e-9; s += kHalf) {
    if (start_tick(s) < start_tick(last.start) + kMinStartTickGap) continue;
    if (has_next && start_tick(next_start) < start_tick(s) + kMinStartTickGap) continue;
    for (std::size_t pref = 0; pref < kBreakDurations.size(); ++pref) {
      const double e = s + kBreakDurations[pref];
      if (e > latest_end + 1e-9) continue;
      double cost = static_cast<double>(pref) * 0.01;
      if (change) {
        if (*change < s - kSceneChangeTolerance || *change > e + kSceneChangeTolerance) continue;
        cost += std::fabs(*change - (s + e) / 2.0);
      } else {
        cost += s;  // without a scene change the break follows the verse at once
      }
      if (cost < best_cost) {
        best_cost = cost;
        best = {s, e, std::string(kBreakText)};
      }
    }
  }
  if (!std::isfinite(best_cost)) {
    std::string why = "lyrics: no verse break fits after verse " + std::to_string(verse) + " (last line ends at " +
                      format_time(last.end) + " s, next starts at " + format_time(next_start) + " s";
    if (change) why += ", scene change at " + format_time(*change) + " s";
    throw std::runtime_error(why + ")");
  }
  return best;
}

}  // namespace

std::vector<SungPhrase> sung_phrases(const MidiSong& song) {
  std::vector<SungPhrase> phrases;
  SungPhrase current;
  std::string text;
  const auto finish = [&] {
    current.text = tidy(text);
    if (!current.text.empty() && !current.syllables.empty()) phrases.push_back(std::move(current));
    current = {};
    text.clear();
  };
  const std::set<int> lyric_tracks = lyric_tracks_of(song);
  for (std::size_t i = 0; i < song.events.size(); ++i) {
    const MidiEvent& e = song.events[i];
    if (!is_syllable(e, lyric_tracks)) continue;
    std::string syllable = e.text;
    if (starts_line(syllable)) {
      finish();
      syllable.erase(0, 1);
    }
    const bool sung = syllable.find_first_not_of(' ') != std::string::npos;
    text += syllable;
    if (!sung) continue;
    const Note n = note_at(song, i);
    current.syllables.push_back({syllable, n.key, n.on, n.off});
  }
  finish();
  return phrases;
}

std::vector<SungLine> sung_lines(const MidiSong& song) {
  std::vector<SungLine> lines;
  for (const SungPhrase& p : sung_phrases(song)) {
    const SungSyllable& first = p.syllables.front();
    const SungSyllable& last = p.syllables.back();
    lines.push_back({to_ms(first.on), to_ms(last.on + std::min(last.off - last.on, kLastSyllableWipe)), p.text});
  }
  return lines;
}

std::vector<LyricRow> build_script_rows(const std::vector<SungLine>& lines, const SceneChanges& changes,
                                        double song_seconds) {
  constexpr std::size_t kSung = kVerses * kLinesPerVerse;
  if (lines.size() != kSung)
    throw std::runtime_error("lyrics: the score has " + std::to_string(lines.size()) + " sung lines, not " +
                             std::to_string(kSung));
  std::vector<LyricRow> rows;
  const std::array<std::optional<double>, kVerses> verse_changes{changes.first, changes.second, std::nullopt};
  for (int v = 0; v < kVerses; ++v) {
    for (int l = 0; l < kLinesPerVerse; ++l) {
      const SungLine& line = lines[static_cast<std::size_t>(v * kLinesPerVerse + l)];
      if (!rows.empty() && start_tick(line.start) < start_tick(rows.back().start) + kMinStartTickGap)
        throw std::runtime_error("lyrics: line \"" + line.text + "\" starts too soon after the one before");
      if (!rows.empty() && rows.back().end > line.start)
        throw std::runtime_error("lyrics: line \"" + rows.back().text +
                                 "\" runs into the next one (more syllables than notes?)");
      rows.push_back({line.start, line.end, line.text});
    }
    const SungLine& last = lines[static_cast<std::size_t>(v * kLinesPerVerse + kLinesPerVerse - 1)];
    const bool has_next = v + 1 < kVerses;
    const double next_start = has_next ? lines[static_cast<std::size_t>((v + 1) * kLinesPerVerse)].start : song_seconds;
    rows.push_back(place_break(last, next_start, has_next, verse_changes[static_cast<std::size_t>(v)], v + 1));
  }
  return rows;
}

}  // namespace lullabo::content
