// Checks of the generated songs and their lyric scripts: every song the player asks for is
// there and decodes; levels, loudness and edges are right; each script has the player's form
// and fits its song's length and its animal's scene changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/asset_catalog.h"
#include "assets/asset_helpers.h"
#include "content/audio_checks.h"
#include "content/loudness.h"

namespace lullabo::content_test {
namespace {

constexpr double kMaxPeakDbfs = -1.0;
constexpr double kMaxLoudnessSpreadLu = 2.0;
constexpr std::size_t kScriptFields = 46;
constexpr int kRows = 15;
constexpr int kRowsPerVerse = 5;
constexpr int kMinStartTickGap = 5;
constexpr double kSceneChangeTolerance = 0.5;
constexpr double kMinBreakSeconds = 0.1;
constexpr double kMaxBreakSeconds = 1.5;

struct Row {
  double start;
  double end;
  std::string text;
};

std::string read_script(const SongEntry& song) {
  std::ifstream in(asset_path(lyric_script_file(song.key)), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Times as the player reads them; the test fails on a field that is not a plain number.
double number(const std::vector<std::string>& fields, std::size_t i) {
  const double v = field_number(fields, i);
  EXPECT_FALSE(std::isnan(v)) << "not a number: \"" << fields[i] << "\"";
  return v;
}

std::vector<Row> rows_of(const std::string& script) {
  const std::vector<std::string> f = split_fields(script);
  EXPECT_EQ(lullabo::script_fault(f), "");  // the player finds nothing to say about it
  std::vector<Row> rows;
  for (std::size_t i = 0; i + 2 < f.size(); i += 3) rows.push_back({number(f, i), number(f, i + 1), f[i + 2]});
  return rows;
}

bool is_whole_or_half(double t) { return std::fabs(t * 2.0 - std::round(t * 2.0)) < 1e-9; }

TEST(SongAssets, EverySongFileExistsAndDecodes) {
  for (const SongEntry& song : kSongs) {
    SCOPED_TRACE(song.file);
    ASSERT_TRUE(std::filesystem::exists(asset_path(song.file)));
    const content::AudioBuffer audio = decode_asset(song.file);
    EXPECT_EQ(audio.sample_rate, content::kSampleRate);
    EXPECT_EQ(audio.channels, 2);
    EXPECT_GT(audio.seconds(), 30.0);
  }
}

TEST(SongAssets, LevelsStayBelowClippingWithSimilarLoudnessAndCleanEdges) {
  double quietest = 0.0;
  double loudest = -100.0;
  for (const SongEntry& song : kSongs) {
    SCOPED_TRACE(song.file);
    const content::AudioBuffer audio = decode_asset(song.file);
    EXPECT_LT(content::peak_dbfs(audio), kMaxPeakDbfs);
    const double lufs = content::integrated_loudness(audio);
    quietest = std::min(quietest, lufs);
    loudest = std::max(loudest, lufs);
    EXPECT_TRUE(content::find_clicks(as_played(audio)).empty());
  }
  EXPECT_LE(loudest - quietest, kMaxLoudnessSpreadLu);
}

// The sung songs: the same names under "sung/", as long as the hummed ones (the lyric scripts
// serve both), at the songs' loudness, below clipping and without clicks.
TEST(SongAssets, EverySongHasASungVersionThatMatchesItsHummedOne) {
  constexpr double kLengthTolerance = 0.05;
  constexpr double kTargetLufs = -18.0;
  constexpr double kLoudnessTolerance = 0.5;
  for (const SongEntry& song : kSongs) {
    SCOPED_TRACE(song.file);
    const content::AudioBuffer sung = decode_asset("sung/" + std::string(song.file));
    ASSERT_GT(sung.frames(), 0u);
    EXPECT_NEAR(sung.seconds(), decode_asset(song.file).seconds(), kLengthTolerance);
    EXPECT_LT(content::peak_dbfs(sung), kMaxPeakDbfs);
    EXPECT_LE(content::true_peak_dbtp(sung), kMaxPeakDbfs) << "no peak between the samples either";
    EXPECT_NEAR(content::integrated_loudness(sung), kTargetLufs, kLoudnessTolerance);
    EXPECT_TRUE(content::find_clicks(as_played(sung)).empty());
  }
}

// The music between the verses of a sung song plays at the verses' loudness, so the song does
// not seem to stop. The verses are where the script wipes its lines: from when the player shows
// a verse's first line to the end of its last line's wipe.
TEST(SongAssets, SungInterludesAreAsLoudAsTheirVerses) {
  constexpr double kMaxDifferenceLu = 3.0;
  constexpr double kStep = 0.1;
  for (const SongEntry& song : kSongs) {
    SCOPED_TRACE(song.file);
    const std::vector<Row> rows = rows_of(read_script(song));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
    const auto shown = [](const Row& r) { return (start_tick(r.start) - 0.5) * 0.5; };
    std::vector<std::pair<double, double>> verses;
    for (int v = 0; v < kRows / kRowsPerVerse; ++v) {
      const Row& first = rows[static_cast<std::size_t>(v * kRowsPerVerse)];
      const Row& last = rows[static_cast<std::size_t>(v * kRowsPerVerse + kRowsPerVerse - 2)];
      verses.emplace_back(shown(first), shown(last) + last.end - last.start);
    }
    const auto st = content::short_term_loudness(decode_asset("sung/" + std::string(song.file)), kStep);
    const double verse_lufs = content::passage_loudness(st, verses);
    for (std::size_t v = 1; v < verses.size(); ++v)
      EXPECT_NEAR(content::passage_loudness(st, {{verses[v - 1].second, verses[v].first}}), verse_lufs,
                  kMaxDifferenceLu)
          << "interlude " << v;
  }
}

TEST(LyricScripts, HaveFifteenRowsOfThreeVersesEachClosedByABreak) {
  for (const SongEntry& song : kSongs) {
    SCOPED_TRACE(song.key);
    const std::string script = read_script(song);
    ASSERT_FALSE(script.empty());
    const std::vector<std::string> fields = split_fields(script);
    ASSERT_EQ(fields.size(), kScriptFields);
    EXPECT_TRUE(fields.back().empty()) << "the script ends with \"$\"";
    const std::vector<Row> rows = rows_of(script);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
    for (int i = 0; i < kRows; ++i) {
      const Row& r = rows[static_cast<std::size_t>(i)];
      SCOPED_TRACE("row " + std::to_string(i + 1) + ": \"" + r.text + "\"");
      EXPECT_LT(r.start, r.end);
      if (i % kRowsPerVerse == kRowsPerVerse - 1) {
        EXPECT_EQ(r.text, " ");
        EXPECT_TRUE(is_whole_or_half(r.start) && is_whole_or_half(r.end));
        EXPECT_GE(r.end - r.start, kMinBreakSeconds);
        EXPECT_LE(r.end - r.start, kMaxBreakSeconds);
      } else {
        EXPECT_NE(r.text.find_first_not_of(' '), std::string::npos) << "a sung line has words";
        EXPECT_EQ(r.text.find('\n'), std::string::npos);
      }
      if (i > 0) {
        const Row& before = rows[static_cast<std::size_t>(i - 1)];
        EXPECT_GE(r.start, before.end) << "rows stand in time order without overlapping";
        EXPECT_GE(start_tick(r.start) - start_tick(before.start), kMinStartTickGap);
      }
    }
  }
}

TEST(LyricScripts, FitTheSongLengthAndTheScenesOfTheirAnimal) {
  for (const SongEntry& song : kSongs) {
    SCOPED_TRACE(song.key);
    const std::vector<Row> rows = rows_of(read_script(song));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
    const double length = decode_asset(song.file).seconds();
    EXPECT_LE(rows.back().end, length);

    const double first_change = song.first_advance_tick / 2.0;
    const double second_change = song.second_advance_tick / 2.0;
    const auto covers = [](const Row& brk, double change) {
      return change >= brk.start - kSceneChangeTolerance && change <= brk.end + kSceneChangeTolerance;
    };
    EXPECT_TRUE(covers(rows[kRowsPerVerse - 1], first_change))
        << "scene change at " << first_change << " s, break " << rows[kRowsPerVerse - 1].start << " to "
        << rows[kRowsPerVerse - 1].end;
    EXPECT_TRUE(covers(rows[2 * kRowsPerVerse - 1], second_change))
        << "scene change at " << second_change << " s, break " << rows[2 * kRowsPerVerse - 1].start << " to "
        << rows[2 * kRowsPerVerse - 1].end;
    EXPECT_GE(length - second_change, second_change - first_change) << "scene 3 lasts at least as long as scene 2";
  }
}

}  // namespace
}  // namespace lullabo::content_test
