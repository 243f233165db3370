// Checks of the generated tap sounds and the library sounds: every file the sound bank and
// the shell ask for is there under its exact name and decodes to a short, clean effect.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/asset_catalog.h"
#include "assets/asset_helpers.h"
#include "content/audio_checks.h"
#include "content/loudness.h"
#include "scenes/sound_class_final.h"

namespace lullabo::content_test {
namespace {

constexpr double kMaxPeakDbfs = -1.0;
constexpr double kMinEffectSeconds = 0.2;
constexpr double kMaxEffectSeconds = 3.0;
constexpr double kAudiblePeakDbfs = -30.0;
constexpr double kMinTitleSeconds = 2.0;
constexpr double kMaxTitleSeconds = 10.0;
constexpr double kMinLoopSeconds = 15.0;
constexpr double kMaxLoopSeconds = 40.0;
constexpr int kLoopPasses = 3;

// Where the app's tap-sound bank looks for the stem.
std::string sound_path(const TapSound& s) { return SoundClass_Final::sound_path(std::string(s.stem)); }

TEST(TapSounds, EveryStemOfEverySoundListIsAShortCleanEffect) {
  for (const TapSound& s : kTapSounds) {
    SCOPED_TRACE(sound_path(s));
    ASSERT_TRUE(std::filesystem::exists(asset_path(sound_path(s))));
    const content::AudioBuffer audio = decode_asset(sound_path(s));
    EXPECT_GE(audio.seconds(), kMinEffectSeconds);
    EXPECT_LE(audio.seconds(), kMaxEffectSeconds);
    EXPECT_LT(content::peak_dbfs(audio), kMaxPeakDbfs);
    EXPECT_GT(content::peak_dbfs(audio), kAudiblePeakDbfs);
    EXPECT_TRUE(content::find_clicks(as_played(audio)).empty());
  }
}

TEST(TapSounds, TheSoundsFolderHoldsExactlyTheListedStems) {
  std::set<std::string> expected;
  for (const TapSound& s : kTapSounds) expected.insert(std::string(s.stem) + ".mp3");
  std::set<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(asset_path("sounds")))
    found.insert(e.path().filename().string());
  EXPECT_EQ(found, expected);
}

TEST(LibrarySounds, TitleMusicIsAFewBrightSeconds) {
  const content::AudioBuffer audio = decode_asset(kTitleMusic);
  EXPECT_GE(audio.seconds(), kMinTitleSeconds);
  EXPECT_LE(audio.seconds(), kMaxTitleSeconds);
  EXPECT_LT(content::peak_dbfs(audio), kMaxPeakDbfs);
  EXPECT_TRUE(content::find_clicks(as_played(audio)).empty());
}

TEST(LibrarySounds, HomeMusicLoopsWithoutAClickWhereItsEndMeetsItsStart) {
  const content::AudioBuffer audio = decode_asset(kHomeMusic);
  EXPECT_GE(audio.seconds(), kMinLoopSeconds);
  EXPECT_LE(audio.seconds(), kMaxLoopSeconds);
  EXPECT_LT(content::peak_dbfs(audio), kMaxPeakDbfs);
  // Started from silence, then played again and again: neither the start nor the join clicks.
  const std::vector<std::size_t> clicks = content::find_clicks(as_played(audio, kLoopPasses));
  EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks, the first at frame " << (clicks.empty() ? 0 : clicks[0]);
}

TEST(LibrarySounds, TheGoodNightLullabyIsSlowAndLoopsWithoutAClick) {
  const content::AudioBuffer audio = decode_asset("library/GoodNight.mp3");
  EXPECT_GE(audio.seconds(), 30.0);  // the minute of its fade hears it once, and a half
  EXPECT_LE(audio.seconds(), 60.0);
  EXPECT_LT(content::peak_dbfs(audio), kMaxPeakDbfs);
  const std::vector<std::size_t> clicks = content::find_clicks(as_played(audio, kLoopPasses));
  EXPECT_TRUE(clicks.empty()) << clicks.size() << " clicks, the first at frame " << (clicks.empty() ? 0 : clicks[0]);
}

TEST(LibrarySounds, TheGoodNightTwinkleIsAShortQuietCleanEffect) {
  const content::AudioBuffer audio = decode_asset("library/GoodNightTwinkle.mp3");
  EXPECT_GE(audio.seconds(), kMinEffectSeconds);
  EXPECT_LE(audio.seconds(), kMaxEffectSeconds);
  EXPECT_LT(content::peak_dbfs(audio), -6.0);
  EXPECT_GT(content::peak_dbfs(audio), kAudiblePeakDbfs);
  EXPECT_TRUE(content::find_clicks(as_played(audio)).empty());
}

}  // namespace
}  // namespace lullabo::content_test
