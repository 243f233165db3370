// The lyric script builder and format: scripts made from a score's notes have the player's
// form, and the breaks land around the scene changes or the build stops with a reason.

#include "content/lyric_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/lyric_script.h"
#include "content/song_timing.h"

namespace lullabo::content {
namespace {

// Twelve lines: verses start at 4 s, 24 s and 44 s; lines every 4 s, each sung for 3 s.
std::vector<SungLine> twelve_lines(double verse_spacing = 20.0) {
  std::vector<SungLine> lines;
  for (int v = 0; v < kVerses; ++v)
    for (int l = 0; l < kLinesPerVerse; ++l) {
      const double start = 4.0 + v * verse_spacing + l * 4.0;
      lines.push_back({start, start + 3.0, "line " + std::to_string(v * kLinesPerVerse + l + 1)});
    }
  return lines;
}

TEST(LyricScriptFormat, TimesAndTicksReadAsThePlayerReadsThem) {
  struct Case {
    double seconds;
    const char* written;
    int tick;
  };
  const Case cases[] = {
      {20.0, "20", 40}, {41.5, "41.5", 83}, {2.178273, "2.178", 4}, {8.3, "8.3", 16}, {0.25, "0.25", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(format_time(c.seconds), c.written);
    EXPECT_EQ(start_tick(c.seconds), c.tick) << c.seconds;
  }
}

TEST(LyricScriptFormat, FifteenRowsMakeFortySixFieldsAndReadBack) {
  const std::vector<LyricRow> rows = build_script_rows(twelve_lines(), {21.5, 41.5}, 70.0);
  const std::string script = format_script(rows);
  EXPECT_EQ(script.back(), '$');
  EXPECT_EQ(split_fields(script).size(), 46U);
  const std::vector<LyricRow> back = parse_script(script);
  ASSERT_EQ(back.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_DOUBLE_EQ(back[i].start, rows[i].start);
    EXPECT_EQ(back[i].text, rows[i].text);
  }
  EXPECT_THROW(format_script({{1.0, 2.0, "a $ sign"}}), std::runtime_error);
  EXPECT_THROW(parse_script("1$2$text"), std::runtime_error);
}

TEST(LyricScriptBuilder, BreaksFollowEachVerseAndCoverTheSceneChanges) {
  // Verse 1 ends at 19 s (last line 16-19), verse 2 starts at 24 s.
  struct Case {
    double first_change;
    double second_change;
  };
  const Case cases[] = {{19.0, 39.0}, {21.5, 41.5}, {23.0, 43.0}, {20.2, 42.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first_change) + ", " + std::to_string(c.second_change));
    const std::vector<LyricRow> rows = build_script_rows(twelve_lines(), {c.first_change, c.second_change}, 70.0);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kScriptRows));
    const double changes[] = {c.first_change, c.second_change};
    for (int v = 0; v < kVerses; ++v) {
      const LyricRow& brk = rows[static_cast<std::size_t>(v * 5 + 4)];
      EXPECT_EQ(brk.text, " ");
      EXPECT_DOUBLE_EQ(brk.start * 2.0, std::round(brk.start * 2.0));
      EXPECT_DOUBLE_EQ(brk.end * 2.0, std::round(brk.end * 2.0));
      EXPECT_GE(brk.start, rows[static_cast<std::size_t>(v * 5 + 3)].end);
      if (v + 1 < kVerses) {
        EXPECT_LE(brk.end, rows[static_cast<std::size_t>(v * 5 + 5)].start);
        EXPECT_GE(start_tick(rows[static_cast<std::size_t>(v * 5 + 5)].start) - start_tick(brk.start),
                  kMinStartTickGap);
        EXPECT_GE(changes[v], brk.start - kSceneChangeTolerance);
        EXPECT_LE(changes[v], brk.end + kSceneChangeTolerance);
      }
    }
    EXPECT_LE(rows.back().end, 70.0);
  }
}

TEST(LyricScriptBuilder, RefusesWhatThePlayerCouldNotShow) {
  // A scene change in the middle of a verse: no break can cover it.
  EXPECT_THROW((void)build_script_rows(twelve_lines(), {10.0, 41.5}, 70.0), std::runtime_error);
  // Too few sung lines.
  std::vector<SungLine> eleven = twelve_lines();
  eleven.pop_back();
  EXPECT_THROW((void)build_script_rows(eleven, {21.5, 41.5}, 70.0), std::runtime_error);
  // A line whose wipe runs into the next line (a syllable too many).
  std::vector<SungLine> overlapping = twelve_lines();
  overlapping[1].end = overlapping[2].start + 0.5;
  EXPECT_THROW((void)build_script_rows(overlapping, {21.5, 41.5}, 70.0), std::runtime_error);
  // Lines closer than five ticks apart.
  std::vector<SungLine> crowded = twelve_lines();
  crowded[1].start = crowded[0].start + 2.0;
  crowded[0].end = crowded[1].start;
  EXPECT_THROW((void)build_script_rows(crowded, {21.5, 41.5}, 70.0), std::runtime_error);
  // No room for the last break before the song ends.
  EXPECT_THROW((void)build_script_rows(twelve_lines(), {21.5, 41.5}, 59.4), std::runtime_error);
}

// A song as abc2midi writes one: names at tick 0, a line without words, then two sung lines.
MidiSong karaoke_song(std::int64_t second_line_tick = 1921) {
  MidiSong song;
  const double spt = 0.5 / 480.0;  // 120 beats a minute
  song.tempo_map.push_back({0, 0.0, spt});
  const auto text = [&](std::int64_t tick, const std::string& t) {
    MidiEvent e;
    e.tick = tick;
    e.track = 1;
    e.kind = MidiKind::kText;
    e.text = t;
    song.events.push_back(e);
  };
  const auto note = [&](std::int64_t on, std::int64_t off, int key) {
    MidiEvent e;
    e.track = 1;
    e.kind = MidiKind::kNoteOn;
    e.tick = on;
    e.data1 = key;
    e.data2 = 80;
    song.events.push_back(e);
    e.kind = MidiKind::kNoteOff;
    e.tick = off;
    e.data2 = 0;
    song.events.push_back(e);
  };
  text(0, "notes/lyric track");
  text(0, " a comment");
  text(1, "/");
  note(1, 480, 60);  // instrumental intro note
  text(481, "\\Hel");
  note(481, 960, 62);
  text(961, "lo,");
  note(961, 1920, 64);  // held for two beats
  text(second_line_tick, "/ sleep");
  note(second_line_tick, 2400, 65);
  text(2401, " well");
  note(2401, 2640, 67);  // a short last note
  for (MidiEvent& e : song.events) e.seconds = song.seconds_at(e.tick);
  std::stable_sort(song.events.begin(), song.events.end(),
                   [](const MidiEvent& a, const MidiEvent& b) { return a.tick < b.tick; });
  return song;
}

TEST(LyricScriptBuilder, SungLinesComeFromTheSyllablesAndTheirNotes) {
  const std::vector<SungLine> lines = sung_lines(karaoke_song());
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].text, "Hello,");
  EXPECT_NEAR(lines[0].start, 481 * 0.5 / 480, 0.001);
  // The wipe ends a little after the last syllable starts, not at the end of its long note.
  EXPECT_NEAR(lines[0].end, 961 * 0.5 / 480 + 0.6, 0.001);
  EXPECT_EQ(lines[1].text, "sleep well");
  // A short last note ends the wipe with the note.
  EXPECT_NEAR(lines[1].end, 2640 * 0.5 / 480, 0.001);
}

// The display starts a wipe at 0.25 s + whole half seconds. The song is moved so that its
// lines' downbeats lie the line lead after such moments; a line off that grid stops the build.
TEST(SongTiming, LinesAreMovedOntoTheDisplaysHalfSecondsOrRefused) {
  MidiSong song = karaoke_song();
  const double delay = fit_to_display_grid(song);
  EXPECT_GE(delay, 0.0);
  EXPECT_LT(delay, kDisplayStep);
  for (const SungPhrase& p : sung_phrases(song)) {
    const double first_sound = p.syllables.front().on - kLineLead;
    EXPECT_NEAR(first_sound, nearest_display_moment(first_sound), 0.002) << p.text;
    EXPECT_NEAR(std::fmod(first_sound - kDisplayPhase, kDisplayStep), 0.0, 0.002) << p.text;
  }
  // The second line a sixteenth late (bars not of whole half seconds, say).
  MidiSong off = karaoke_song(1921 + 120);
  EXPECT_THROW((void)fit_to_display_grid(off), std::runtime_error);
}

// A row starts in the middle of the lyric tick whose half second begins with the voice, so the
// player shows it, and starts its wipe, as the line's first sound begins; the wipe ends with
// the last sound. Cases on either side of a display moment, and on one.
TEST(SongTiming, ARowIsShownWithItsFirstSoundAndWipedToItsLast) {
  for (const double first : {4.25, 4.26, 4.24, 0.25, 61.75}) {
    const SungLine row = shown_line(first, first + 3.2, "words");
    const double shown = (start_tick(row.start) - 0.5) * 0.5;  // the player's rule
    EXPECT_NEAR(shown, first, 0.011) << first;
    EXPECT_NEAR(shown + (row.end - row.start), first + 3.2, 0.011) << first;
    EXPECT_NEAR(row.start - shown, 0.5, 1e-9) << "the start lies mid-tick, away from rounding";
    EXPECT_EQ(row.text, "words");
  }
}

}  // namespace
}  // namespace lullabo::content
