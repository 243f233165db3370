/*
 * Checks how the sound bank plays numbered sounds and switches a clip's tapping off until its
 * sound ends. Each test hands the bank a list of stems, starts sounds on clips a and b, and moves
 * the harness's clock past the ends it cares about. Loading must come first, since an index means
 * a place in the loaded list. Stopping and muting both silence the bank, but only muting empties
 * the list.
 */
#include <gtest/gtest.h>

#include "../app/app_harness.h"
#include "platform/debug.h"
#include "scenes/sound_class_final.h"

namespace lullabo {
namespace {

class SoundBankTest : public ::testing::Test, protected test::AppHarness {
 protected:
  SoundClass_Final bank{audio};
  std::vector<std::string> stems{"one", "two", "missing", "three"};
  DisplayPtr a = test::box(10, 10)->instantiate();
  DisplayPtr b = test::box(10, 10)->instantiate();
  // The stem "missing" is given no length, which is what makes it fail to open.
  void SetUp() override {
    lengths["sounds/one.mp3"] = 1000;
    lengths["sounds/two.mp3"] = 2000;
    lengths["sounds/three.mp3"] = 300;
  }
};

TEST_F(SoundBankTest, StemThatCannotBeOpenedIsReportedAndLowersLaterIndices) {
  DebugCapture debug;
  bank.set_Sound_Load(stems);
  EXPECT_EQ(debug.lines(), (std::vector<std::string>{"missing not found"}));
  ASSERT_EQ(bank.myVector.size(), 3u);
  // Indices count from 1 over the sounds that opened, so "three", fourth in the list, is now
  // number 3.
  bank._clipPlayonTap_Sound(a.get(), 3);
  EXPECT_EQ(audio.plays().back().name, "sounds/three.mp3");
  EXPECT_EQ(SoundClass_Final::sound_path("anim_gorilla_sc1_1_gorilla in water"),
            "sounds/anim_gorilla_sc1_1_gorilla in water.mp3");
}

TEST_F(SoundBankTest, OverlappingSoundsEnableExactlyTheirOwnClips) {
  bank.set_Sound_Load(stems);
  DebugCapture debug;
  bank._clipPlayonTap_Sound(a.get(), 1);
  // Sound 1 runs from 0 to 1000 ms and sound 2 from 500 to 2500, so the checks at 1100 and 3100
  // each fall just after one end.
  run_ms(500);
  bank._clipPlayonTap_Sound(b.get(), 2);
  EXPECT_FALSE(a->mouse_enabled());
  EXPECT_FALSE(b->mouse_enabled());
  run_ms(600);  // sound 1 ends
  EXPECT_TRUE(a->mouse_enabled());
  EXPECT_FALSE(b->mouse_enabled());
  run_ms(2000);
  EXPECT_TRUE(b->mouse_enabled());
  EXPECT_EQ(debug.lines(), (std::vector<std::string>{"Sound Completed Calling 2", "Sound Completed Calling 2"}));
}

TEST_F(SoundBankTest, ClipWithTwoOverlappingSoundsIsEnabledWhenTheFirstEnds) {
  bank.set_Sound_Load(stems);
  bank._clipPlayonTap_Sound(a.get(), 2);
  run_ms(1500);
  bank._clipPlayonTap_Sound(a.get(), 1, 2);  // two passes of 1 s: ends 2 s from now
  // The clock is now at 2100 ms: the first sound ended at 2000, while the second runs on to 3500.
  run_ms(600);
  EXPECT_TRUE(a->mouse_enabled());  // the first sound has ended
  EXPECT_EQ(audio.plays().back().times, 2);
}

TEST_F(SoundBankTest, MuteAllStopsEverythingForgetsTheListAndEnablesNothing) {
  bank.set_Sound_Load(stems);
  bank._clipPlayonTap_Sound(a.get(), 1);
  bank._clipPlayonTap_Sound(a.get(), 1);  // the same sound overlapping itself: two channels
  DebugCapture debug;
  bank.muteAll();
  EXPECT_EQ(debug.lines(), (std::vector<std::string>{"Removing", "Removing"}));
  EXPECT_TRUE(stems.empty());  // the very list the controller handed over
  // Far longer than the sound's one second, so an end still pending would have enabled the clip by
  // now.
  run_ms(5000);
  EXPECT_FALSE(a->mouse_enabled());
  EXPECT_EQ(audio.playing_count(), 0);
  const size_t before = audio.plays().size();
  bank._clipPlayonTap_Sound(b.get(), 1);  // no index names a sound now
  EXPECT_EQ(audio.plays().size(), before);
}

TEST_F(SoundBankTest, StopSoundKeepsTheListSoTheNextCuePlays) {
  bank.set_Sound_Load(stems);
  bank._clipPlayonTap_Sound(a.get(), 2);
  run_ms(500);
  bank.stopSound();
  EXPECT_TRUE(bank._soundChnl.empty());
  // Goes past 2000 ms, when the stopped sound would have ended.
  run_ms(3000);
  EXPECT_FALSE(a->mouse_enabled());  // a stopped sound enables nothing
  bank._clipPlayonTap_Sound(b.get(), 1);
  run_ms(1100);
  EXPECT_TRUE(b->mouse_enabled());
  EXPECT_EQ(stems.size(), 4u);
}

}  // namespace
}  // namespace lullabo
