/*
 * Plays sounds of a made-up length on the virtual clock and checks what their channels report:
 * position, completion, repeats, and silence after a stop.
 */
#include "platform/virtual_audio.h"

#include <gtest/gtest.h>

#include "fixtures.h"

namespace lullabo {
namespace {

class VirtualAudioTest : public ::testing::Test, protected test::StageFixture {
 protected:
  // Lengths come from this function instead of a file: 1000 ms for each name but one, which has no
  // length and so does not exist.
  VirtualAudio audio{loop, [](std::string_view name) -> std::optional<double> {
                       if (name == "missing.mp3") return std::nullopt;
                       return 1000.0;
                     }};
};

TEST_F(VirtualAudioTest, ChannelReportsPositionAndCompletesOnce) {
  SoundPtr s = audio.load("song.mp3");
  ASSERT_TRUE(s);
  ChannelPtr ch = s->play(250);
  int ends = 0;
  ch->on_complete([&] { ++ends; });
  run_ms(500);
  // Started at 250 ms, plus 500 ms played, makes 750. The next 300 ms pass the end at 1000.
  EXPECT_DOUBLE_EQ(ch->position(), 750);
  run_ms(300);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(ch->playing());
}

TEST_F(VirtualAudioTest, StoppedChannelReportsNoCompletion) {
  ChannelPtr ch = audio.load("a.mp3")->play();
  int ends = 0;
  ch->on_complete([&] { ++ends; });
  run_ms(400);
  ch->stop();
  EXPECT_DOUBLE_EQ(ch->position(), 400);
  run_ms(2000);
  EXPECT_EQ(ends, 0);
}

TEST_F(VirtualAudioTest, RepeatsPlayBackToBackAndStopAllStopsEverything) {
  SoundPtr s = audio.load("a.mp3");
  int ends = 0;
  ChannelPtr thrice = s->play(0, 3);
  thrice->on_complete([&] { ++ends; });
  run_ms(2500);
  // Three passes last 3000 ms. At 2500 the third is half over, and the position counts within the
  // pass, not from the start.
  EXPECT_DOUBLE_EQ(thrice->position(), 500);
  EXPECT_EQ(ends, 0);
  run_ms(600);
  EXPECT_EQ(ends, 1);

  int stopped_ends = 0;
  // The channels are not kept here, yet they go on playing and are counted.
  for (int i = 0; i < 3; ++i) s->play()->on_complete([&] { ++stopped_ends; });
  EXPECT_EQ(audio.playing_count(), 3);
  audio.stop_all();
  run_ms(2000);
  EXPECT_EQ(stopped_ends, 0);
  EXPECT_EQ(audio.playing_count(), 0);
}

TEST_F(VirtualAudioTest, MissingFileGivesNoSound) { EXPECT_EQ(audio.load("missing.mp3"), nullptr); }

}  // namespace
}  // namespace lullabo
