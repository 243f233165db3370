// Every row of every built-in lyric script is shown when the karaoke rule
// says: on the first tick whose song position lies in the half second around
// the row's start tick. Run on the virtual clock with the real scripts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../app/app_harness.h"
#include "app/home_screen.h"
#include "lyrics/animal_lyrics.h"
#include "lyrics/lyric_script.h"

namespace lullabo {
namespace {

class LyricTiming : public ::testing::TestWithParam<const char*> {};

TEST_P(LyricTiming, EveryRowShowsOnTheFirstTickOfItsHalfSecond) {
  const std::string key = GetParam();
  std::ifstream in(std::string(LULLABO_ASSET_DIR) + "/" + lyric_script_file(key));
  ASSERT_TRUE(in) << lyric_script_file(key);
  std::stringstream text;
  text << in.rdbuf();
  const auto fields = split_fields(text.str());

  test::AppHarness h;
  h.files[lyric_script_file(key)] = text.str();
  h.lengths[song_file(key)] = 120'000;
  animal_lyrics lyrics(h.platform);
  lyrics.addLyrics(key);

  for (size_t row = 0; row + 3 <= fields.size() - 1; row += 3) {
    const double tick = start_tick(field_number(fields, row));
    // The first tick (at 24 per second from the song's start) whose lyric tick is the row's.
    int k = 1;
    while (lyric_tick(to_ms(llround(k * 1e6 / 24))) < tick) ++k;
    const double due = double(llround(k * 1e6 / 24)) / 1e6;
    while (lyrics.next_row_field() <= int(row)) h.run_tick();
    EXPECT_DOUBLE_EQ(to_seconds(h.clock.now()), due) << key << " row " << row / 3 << " \"" << fields[row + 2] << "\"";
    EXPECT_EQ(lyrics.shown_text(), fields[row + 2]);
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, LyricTiming, ::testing::ValuesIn(kSongList));

}  // namespace
}  // namespace lullabo
