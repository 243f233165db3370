/*
 * Follows the splash on the virtual clock from the logo's fade through the title to the home
 * screen on frame 2 of the timeline. Constructing the application object starts it, so a test sets
 * the device's area first and then moves time on. Sizes depend on the aspect ratio, and taps must
 * not cut the splash short.
 */
#include <gtest/gtest.h>

#include "app/lullabo_doc.h"
#include "app_harness.h"

namespace lullabo {
namespace {

class SplashTest : public ::testing::Test, protected test::AppHarness {
 protected:
  LocalAnalytics analytics;
  Reporting reporting{analytics};
};

TEST_F(SplashTest, WideRulesFromAspectOnePointFive) {
  device.area = {1200, 800};  // exactly 1.5
  LullaboDocClassAndroid app(platform, reporting);
  DisplayObject* logo = on_screen("quillmoor_logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_NEAR(logo->width(), 0.5 * 1200, 1e-6);
  EXPECT_EQ(logo->alpha(), 0);
  run_ms(1000);
  // Halfway through the 2 s fade; one tick changes alpha by about 0.021, which the tolerance
  // covers.
  EXPECT_NEAR(logo->alpha(), 0.5, 0.03);
  // Brings the total to 2050 ms, more than one tick of about 42 ms past the fade's end.
  run_ms(1050);
  EXPECT_EQ(on_screen("quillmoor_logo"), nullptr);
  DisplayObject* title = on_screen("LullaboLogo");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->height(), 0.6 * 800, 1e-6);
  // The middle of the 1200x800 stage, moved by a twentieth of each side: 660 and 440.
  EXPECT_NEAR(title->x(), 600 + 60, 1e-9);
  EXPECT_NEAR(title->y(), 400 + 40, 1e-9);
}

// 1024 / 768 is about 1.33, below 1.5, so the title too is sized by width here, not by height.
TEST_F(SplashTest, NarrowRules) {
  device.area = {1024, 768};
  LullaboDocClassAndroid app(platform, reporting);
  EXPECT_NEAR(on_screen("quillmoor_logo")->width(), 0.7 * 1024, 1e-6);
  run_ms(2050);
  EXPECT_NEAR(on_screen("LullaboLogo")->width(), 0.7 * 1024, 1e-6);
}

TEST_F(SplashTest, LastsTheFadePlusTheTitlesFramesAndPlaysTitleMusicOnce) {
  LullaboDocClassAndroid app(platform, reporting);
  EXPECT_EQ(plays_of("AnimalIns"), 1);  // the home music starts with the splash
  Micros home_at = -1;
  run_until([&] {
    // Keeps the time of the first tick on which frame 2 is seen; -1 means not yet.
    if (home_at < 0 && app.timeline().current_frame() == 2) home_at = clock.now();
    return home_at >= 0;
  });
  // 2 s of fade, then the 72-frame title runs from frame 1 to its last frame: 71 ticks.
  EXPECT_NEAR(to_seconds(home_at), 2.0 + 71.0 / 24, 1.0 / 24 + 1e-6);
  EXPECT_EQ(plays_of("Lullabo"), 1);
  EXPECT_EQ(on_screen("LullaboLogo"), nullptr);
  EXPECT_EQ(on_screen("HomeBg"), nullptr);
  EXPECT_EQ(audio.playing_count(), 1);  // the title music stopped with the last frame; home music plays on
  EXPECT_NE(on_screen("animalSongsBtn"), nullptr);
}

TEST_F(SplashTest, TapsDoNothingDuringTheSplash) {
  LullaboDocClassAndroid app(platform, reporting);
  run_ms(500);
  tap({512, 384});
  run_ms(2000);
  // About 2.5 s in, the title is showing, so both stages of the splash get a tap well before frame
  // 2 is due at about 4.96 s.
  tap({512, 384});
  EXPECT_EQ(app.timeline().current_frame(), 1);
}

}  // namespace
}  // namespace lullabo
