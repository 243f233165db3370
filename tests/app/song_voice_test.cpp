/*
 * Writes and reads the song choice in scratch folders: whatever cannot be read as a choice gives
 * the default, and a failed write returns a non-empty message.
 */
#include "app/song_voice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/fixtures.h"

namespace lullabo {
namespace {

using test::ScratchDir;

TEST(SongVoice, MissingOrUnreadableFileMeansTheDefault) {
  ScratchDir scratch;
  EXPECT_EQ(read_song_voice(scratch.path() / "nowhere"), kDefaultSongVoice);
  // The explicit length 5 keeps the bytes after the NUL, which would otherwise end the string at
  // "s".
  const std::string cases[] = {"", "sang\n", "SUNG", "sung hummed\n", std::string("s\0ung", 5), "\xff\xfe"};
  for (const std::string& bytes : cases) {
    scratch.write("lullabo/songs", bytes);
    EXPECT_EQ(read_song_voice(scratch.path() / "lullabo"), kDefaultSongVoice) << bytes;
  }
}

TEST(SongVoice, EachChoiceSurvivesARestart) {
  ScratchDir scratch;
  const auto dir = scratch.path() / "config/lullabo";
  // Sung comes twice so that the last write must replace a file that holds the other choice.
  for (SongVoice v : {SongVoice::kSung, SongVoice::kHummed, SongVoice::kSung}) {
    ASSERT_EQ(write_song_voice(dir, v, scratch.path()), "");
    EXPECT_EQ(read_song_voice(dir), v);  // what the next start reads
  }
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(std::filesystem::exists(dir / "songs.part"));
}

TEST(SongVoice, AFolderThatCannotBeMadeIsReported) {
  ScratchDir scratch;
  scratch.write("file", "x");
  EXPECT_NE(write_song_voice(scratch.path() / "file/lullabo", SongVoice::kSung), "");
}

}  // namespace
}  // namespace lullabo
