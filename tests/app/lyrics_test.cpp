// The karaoke line on the virtual clock: when rows show, how holds and skips
// fall, pause and resume, and restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "app_harness.h"
#include "lyrics/animal_lyrics.h"
#include "lyrics/lyric_script.h"

namespace lullabo {
namespace {

struct Row {
  double start, end;
  const char* text;
};

std::string script(std::initializer_list<Row> rows) {
  std::string s;
  auto num = [](double v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
  };
  for (const Row& r : rows) s += num(r.start) + "$" + num(r.end) + "$" + r.text + "$";
  return s;
}

TEST(LyricTick, HalfSecondsRoundedWithAHalfGoingUp) {
  const std::tuple<double, double> cases[] = {{0, 0},   {249, 0},     {250, 1},    {749, 1},
                                              {750, 2}, {20'250, 41}, {19'749, 39}};
  for (auto [ms, tick] : cases) EXPECT_EQ(lyric_tick(ms), tick) << ms;
  EXPECT_EQ(start_tick(8.3), 16);
  EXPECT_EQ(start_tick(20), 40);
}

TEST(LyricScript, FieldsAndNumbersReadAsTheScriptHasThem) {
  const auto f = split_fields("2.178273$4$  Hi there$ $$");
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(f[2], "  Hi there");
  EXPECT_DOUBLE_EQ(field_number(f, 0), 2.178273);
  EXPECT_EQ(field_number(f, 3), 0);             // blank
  EXPECT_EQ(field_number(f, 5), 0);             // the empty field after the last "$"
  EXPECT_TRUE(std::isnan(field_number(f, 6)));  // beyond the end
  EXPECT_TRUE(std::isnan(field_number(f, 2)));  // text where a time is expected
  EXPECT_EQ(song_file("wolf"), "Songs/WOLF_Sonds.mp3");
}

class LyricsTest : public ::testing::Test, protected test::AppHarness {
 protected:
  static constexpr double kSongMs = 60'000;
  void SetUp() override { lengths["Songs/GORILLA_Songs.mp3"] = kSongMs; }
  std::unique_ptr<animal_lyrics> start(const std::string& text, const std::string& songs_folder = "") {
    files["Songs/gorilla.lyrics"] = text;
    auto l = std::make_unique<animal_lyrics>(platform);
    l->addLyrics("gorilla", songs_folder);
    return l;
  }
  // Runs tick by tick until the shown text changes or `limit_s` of song time passes.
  double time_shown(animal_lyrics& l, const std::string& text, double limit_s) {
    while (to_seconds(clock.now()) < limit_s) {
      run_tick();
      if (l.line_on_screen() && l.shown_text() == text) return to_seconds(clock.now());
    }
    return -1;
  }
};

TEST_F(LyricsTest, TheSongIsLoadedFromTheChosenSongsFolder) {
  for (const std::string folder : {"", "sung/"}) {
    lengths[folder + "Songs/GORILLA_Songs.mp3"] = kSongMs;
    auto l = start(script({{2.0, 3.5, "Swing swing"}}), folder);
    ASSERT_FALSE(audio.plays().empty());
    EXPECT_EQ(audio.plays().back().name, folder + "Songs/GORILLA_Songs.mp3");
  }
}

TEST_F(LyricsTest, RowShowsOnTheFirstTickInTheHalfSecondAroundItsStartTick) {
  auto l = start(script({{8.3, 10.0, "Hello gorilla"}, {20, 21, " "}}));
  EXPECT_FALSE(l->line_on_screen());  // nothing of the display before the first row
  EXPECT_DOUBLE_EQ(time_shown(*l, "Hello gorilla", 30), 7.75);
  EXPECT_DOUBLE_EQ(time_shown(*l, " ", 30), 19.75);
}

TEST_F(LyricsTest, WipeRunsFromJustLeftOfTheLineToTheLineOverExactlyEndMinusStart) {
  auto l = start(script({{2.0, 3.5, "Swing swing"}}));
  time_shown(*l, "Swing swing", 10);
  const DisplayObject& line = l->black_line();
  const DisplayObject& mask = l->mask();
  EXPECT_NEAR(line.height(), 0.08 * 768, 1e-6);
  EXPECT_NEAR(line.x() + line.width() / 2, 512, 1e-6);
  EXPECT_NEAR(line.y() + line.height(), 768, 1e-6);
  EXPECT_NEAR(mask.width(), line.width(), 1e-6);
  EXPECT_NEAR(mask.x(), line.x() - mask.width(), 1e-6);  // no white shows yet
  run_ms(750);
  EXPECT_NEAR(mask.x(), line.x() - mask.width() / 2, 1e-3);
  run_ms(750);
  EXPECT_NEAR(mask.x(), line.x(), 1e-9);  // all white
}

TEST_F(LyricsTest, RowOneTickAfterAHeldLineIsLostAndTheNextRowShowsOnTime) {
  // "A" holds the line past "B"'s half second: its 1000 ms hold ends at 2.75 s.
  auto l = start(script({{2.0, 3.5, "A"}, {2.5, 3.0, "B"}, {6.0, 7.0, "C"}}));
  EXPECT_DOUBLE_EQ(time_shown(*l, "A", 10), 1.75);
  EXPECT_DOUBLE_EQ(time_shown(*l, "C", 10), 5.75);
}

TEST_F(LyricsTest, RowOneTickAfterAShortLineShowsOnTheFirstTickAfterTheWipeEnds) {
  // "A" shows at tick 42 (1.75 s), wipes for 0.6 s and lets go at 2.35 s,
  // inside "B"'s half second: "B" shows at the next tick, 57 (2.375 s).
  auto l = start("2$2.6$A$2.5$3$B$6$7$C$");
  EXPECT_DOUBLE_EQ(time_shown(*l, "A", 10), 42.0 / 24);
  EXPECT_DOUBLE_EQ(time_shown(*l, "B", 10), 57.0 / 24);
  EXPECT_DOUBLE_EQ(time_shown(*l, "C", 10), 5.75);
}

TEST_F(LyricsTest, TwoMissedRowsInARowEndTheSongsLines) {
  auto l = start(script({{2.0, 3.0, "A"}, {5.0, 6.0, "B"}, {7.0, 8.0, "C"}, {10.0, 11.0, "D"}}));
  time_shown(*l, "A", 10);
  run_ms(1000);
  stage.set_frame_rate(0);  // a stall over B's and C's half seconds; the song plays on
  run_ms(5000);
  stage.set_frame_rate(24);
  EXPECT_EQ(time_shown(*l, "D", 30), -1);
  EXPECT_EQ(l->shown_text(), "A");
}

TEST_F(LyricsTest, PauseInMidLineAndResumeGoOnFromTheSavedPosition) {
  auto l = start(script({{2.0, 4.0, "A"}, {6.0, 7.0, "B"}}));
  time_shown(*l, "A", 10);
  run_ms(1000);
  const double mask_x = l->mask().x();
  const double saved = l->sound_channel_lyrics->position();
  l->sound_channel_lyrics->stop();
  l->tweenPause();
  run_ms(5000);
  EXPECT_EQ(l->mask().x(), mask_x);  // the wipe stands still
  l->sound_channel_lyrics = l->_sound->play(saved, 1);
  l->tweenResume();
  run_ms(500);
  EXPECT_GT(l->mask().x(), mask_x);
  // B starts at 6.0 s of song; 5.75 s of song is 5 s of pause later.
  EXPECT_NEAR(time_shown(*l, "B", 20), 5.75 + 5, 1.0 / 24 + 1e-6);
}

TEST_F(LyricsTest, RemoveBeforeTheFirstLineThenStartAgainFromTheFirstRow) {
  auto l = start(script({{3.0, 4.0, "First"}, {6.0, 7.0, "Second"}}));
  run_ms(1000);
  ChannelPtr first_play = l->sound_channel_lyrics;
  l->removeLyrics();
  EXPECT_FALSE(first_play->playing());
  EXPECT_EQ(l->sound_channel_lyrics, nullptr);
  EXPECT_FALSE(l->line_on_screen());
  run_ms(3000);
  EXPECT_FALSE(l->line_on_screen());  // the step is detached
  const double again = to_seconds(clock.now());
  l->addLyrics("gorilla");
  EXPECT_NEAR(time_shown(*l, "First", 20) - again, 2.75, 1.0 / 24 + 1e-6);
}

TEST_F(LyricsTest, RemoveAfterLinesTakesTheDisplayOffAndARestartShowsTheFirstRowAgain) {
  auto l = start(script({{1.0, 1.5, "First"}, {3.0, 3.5, "Second"}}));
  time_shown(*l, "Second", 10);
  l->removeLyrics();
  EXPECT_FALSE(l->line_on_screen());
  EXPECT_EQ(l->next_row_field(), 0);
  l->addLyrics("gorilla");
  EXPECT_GT(time_shown(*l, "First", 20), 0);
}

TEST_F(LyricsTest, LastRowLeavesTheBlankLineOnScreenUntilRemoved) {
  auto l = start(script({{1.0, 1.5, "Only"}, {2.0, 2.5, " "}}));
  time_shown(*l, " ", 10);
  run_ms(10'000);
  EXPECT_TRUE(l->line_on_screen());
  EXPECT_EQ(l->shown_text(), " ");
  EXPECT_EQ(l->next_row_field(), 6);
}

}  // namespace
}  // namespace lullabo
