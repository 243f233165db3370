// The application object: screen size, start-up, the screen timeline and deactivation.
#include <gtest/gtest.h>

#include "app/lullabo_doc.h"
#include "app_harness.h"
#include "platform/debug.h"

namespace lullabo {
namespace {

// One device as it reports itself, with the size expected for it. `res_w` and `res_h` hold the
// reported resolution, `imm_w` and `imm_h` the immersive size, and `area` the window, left empty
// in the phone and tablet cases. `what` names the case when a check fails.
struct SizeCase {
  const char* what;
  OsFamily os;
  int res_w, res_h;
  bool immersive;
  int imm_w, imm_h;
  Point area;
  double want_w, want_h;
  bool enters_immersive;
};

class ScreenSizeRule : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ScreenSizeRule, GivesLandscapeSizeForEachDevice) {
  const SizeCase& c = GetParam();
  test::FakeDevice device;
  device.described = {c.os, c.res_w, c.res_h, "ARM", c.immersive, c.imm_w, c.imm_h};
  device.area = c.area;
  const ScreenSize s = compute_screen_size(device);
  EXPECT_EQ(s.width, c.want_w) << c.what;
  EXPECT_EQ(s.height, c.want_h) << c.what;
  // Entering immersive mode is a side effect of computing the size, so the flag means something
  // only after the call above.
  EXPECT_EQ(device.immersive_entered, c.enters_immersive) << c.what;
}

// The desktop cases take their size from `area`: a 3840x2160 resolution is passed over for the
// 1280x800 window, and a resolution of zero does not matter. Whatever the source, the longer side
// becomes the width, so a 600x900 window gives 900x600.
INSTANTIATE_TEST_SUITE_P(
    Devices, ScreenSizeRule,
    ::testing::Values(
        // iOS swaps the resolution's axes; a landscape report comes out portrait and is swapped back.
        SizeCase{"ios portrait report", OsFamily::kIos, 768, 1024, false, 0, 0, {}, 1024, 768, false},
        SizeCase{"ios landscape report", OsFamily::kIos, 2732, 2048, false, 0, 0, {}, 2732, 2048, false},
        SizeCase{"android immersive", OsFamily::kAndroid, 1080, 2340, true, 2340, 1080, {}, 2340, 1080, true},
        SizeCase{"android without immersive", OsFamily::kAndroid, 1200, 1920, false, 0, 0, {}, 1920, 1200, false},
        SizeCase{"desktop window", OsFamily::kLinux, 3840, 2160, false, 0, 0, {1280, 800}, 1280, 800, false},
        SizeCase{"portrait window", OsFamily::kWindows, 0, 0, false, 0, 0, {600, 900}, 900, 600, false},
        SizeCase{"square", OsFamily::kMacos, 0, 0, false, 0, 0, {700, 700}, 700, 700, false}));

class ShellTest : public ::testing::Test, protected test::AppHarness {
 protected:
  // Must stay above `reporting`, which is built from it: members are initialised in declaration
  // order.
  LocalAnalytics analytics;
  Reporting reporting{analytics};
  std::unique_ptr<LullaboDocClassAndroid> start(const char* arch = "ARM") {
    // Set before the object is built, because construction already decides whether deactivation is
    // handled.
    device.described.cpu_architecture = arch;
    return std::make_unique<LullaboDocClassAndroid>(platform, reporting);
  }
};

TEST_F(ShellTest, StartUpSizesTheStageKeepsAwakeAndBeginsTheSplash) {
  // A portrait window, so the swap to 1200x900 has to reach the stage as well as the object's own
  // fields.
  device.area = {900, 1200};
  auto app = start();
  EXPECT_EQ(app->_width, 1200);
  EXPECT_EQ(app->_height, 900);
  EXPECT_EQ(stage.width(), 1200);
  EXPECT_TRUE(device.awake);
  EXPECT_EQ(app->timeline().current_scene(), "Main");
  EXPECT_EQ(app->timeline().current_frame(), 1);
  EXPECT_EQ(stage.root().child_at(0), app->timeline().clip().get());  // the timeline lies at the bottom
  EXPECT_NE(on_screen("HomeBg"), nullptr);
}

TEST_F(ShellTest, DeactivationIsHandledOnArmOnly) {
  auto app = start("x86");
  EXPECT_FALSE(device.handles_deactivation());
  run_ms(500);
  device.deactivate();
  EXPECT_EQ(device.exits, 0);
  EXPECT_EQ(audio.playing_count(), 1);  // the home music plays on
}

struct DeactivateCase {
  const char* scene;
  int frame;
  bool exits;
};

// `ShellTest` already derives from `testing::Test`, so just the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class DeactivateOnFrame : public ShellTest, public ::testing::WithParamInterface<DeactivateCase> {};

TEST_P(DeactivateOnFrame, EndsTheSessionStopsSoundAndExitsUnlessOnHelp) {
  auto app = start();
  run_ms(500);
  // A session has to be open first, or the `in_session` check below would hold even if
  // deactivation did nothing.
  analytics.start_session("k");
  app->timeline().go_to(GetParam().scene, GetParam().frame);
  // Capturing starts after `go_to`, so the first line held is the one written on deactivation,
  // such as "MainScene Frame 3".
  DebugCapture debug;
  device.deactivate();
  EXPECT_EQ(debug.lines().front(), std::string(GetParam().scene) + "Scene Frame " + std::to_string(GetParam().frame));
  EXPECT_FALSE(analytics.in_session());
  EXPECT_EQ(audio.playing_count(), 0);
  EXPECT_EQ(device.exits, GetParam().exits ? 1 : 0);
}

// "Main" frame 3 is the one case that must not exit; its session and sound still have to end.
INSTANTIATE_TEST_SUITE_P(Frames, DeactivateOnFrame,
                         ::testing::Values(DeactivateCase{"Main", 1, true}, DeactivateCase{"Main", 2, true},
                                           DeactivateCase{"Main", 3, false},
                                           DeactivateCase{"AnimalSongsLoad", 1, true}));

TEST_F(ShellTest, LayoutFunctionsKeepAspectAndStackTheBackgrounds) {
  auto app = start();
  app->addAnimalBg();
  // Cover fit with 1.05: 2048x1400 at 1024 wide is 1075.2 x 735, short of 768, so the height rules.
  EXPECT_NEAR(app->animalBg->height(), 1.05 * 768, 1e-6);
  // A height of 806.4 gives a width of about 1179.6, which still covers the 1024 of the stage.
  EXPECT_NEAR(app->animalBg->width(), 1.05 * 768 * 2048 / 1400, 1e-6);
  EXPECT_NEAR(app->animalBg->y(), app->animalBg->height() / 2, 1e-6);
  EXPECT_EQ(stage.root().child_at(0), app->animalBg.get());  // under the timeline
  app->addBackButton();
  // A tenth of the 768 stage height.
  EXPECT_NEAR(app->backBtn->height(), 76.8, 1e-6);
  EXPECT_EQ(app->backBtn->x(), 10);
  app->removeBackButton();
  app->removeBackButton();  // nothing left to remove: harmless
  EXPECT_EQ(app->backBtn, nullptr);
}

}  // namespace
}  // namespace lullabo
