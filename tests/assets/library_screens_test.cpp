// The screens' real library under the gate and the help screen, laid out by
// the app at every aspect it meets: everything on the screen, keys big enough,
// no line of text cut by the edge of its board or of the FAQ's window.
#include <gtest/gtest.h>

#include "../app/app_harness.h"
#include "app/lullabo_doc.h"
#include "asset_helpers.h"
#include "platform/content/scene_file.h"
#include "platform/sdl/ttf_font.h"

namespace lullabo {
namespace {

constexpr double kHomeMs = 6000;
constexpr double kMinKeyShare = 0.1;  // of the screen height, as every button of the app

class LibraryScreens : public ::testing::TestWithParam<Point>, protected test::AppHarness {
 protected:
  // Declared before reporting, which is constructed from it.
  LocalAnalytics analytics;
  Reporting reporting{analytics};
  std::shared_ptr<const SceneFile> file;

  // Fills the harness's library with the symbols of the real scene file, so it must run before the
  // test builds the app. The same font answers every font name.
  void SetUp() override {
    auto font = TtfFont::open("Font1", content_test::asset_path("fonts/Font1.ttf").string());
    ASSERT_TRUE(font);
    const SceneFileResult r =
        SceneFileReader(LULLABO_ASSET_DIR, [font](std::string_view) { return font; }).read("library.scene.json");
    ASSERT_TRUE(r.file) << r.error;
    file = r.file;
    for (const auto& [name, symbol] : file->symbols.all()) library.add(symbol);
  }
  // Compares the four edges one by one, so a failure shows which side sticks out; touching edges
  // count as inside.
  static void expect_inside(const Rect& inner, const Rect& outer, const std::string& what) {
    EXPECT_GE(inner.x, outer.x) << what;
    EXPECT_GE(inner.y, outer.y) << what;
    EXPECT_LE(inner.x + inner.width, outer.x + outer.width) << what;
    EXPECT_LE(inner.y + inner.height, outer.y + outer.height) << what;
  }
};

TEST_P(LibraryScreens, GateAndHelpFitTheScreenWithBigKeysAndWholeLines) {
  const Point screen = GetParam();
  // The size is set on the device and the stage before the app is constructed, so that it starts
  // out on this screen.
  device.area = screen;
  stage.set_size(screen.x, screen.y);
  LullaboDocClassAndroid app(platform, reporting);
  run_ms(kHomeMs);
  tap(centre_of(*app.home().helpBtn));
  ParentalGate& gate = app.gate();
  ASSERT_TRUE(gate.is_open());
  ASSERT_TRUE(gate.questionTxt && gate.wrongAnsTxt && gate.btndel && gate.btnok);
  const Rect whole = Rect::from(0, 0, screen.x, screen.y);
  const Rect board = gate.pLock->bounds_in(nullptr);
  expect_inside(board, whole, "the gate");
  EXPECT_NEAR(board.y + board.height / 2, screen.y / 2, 1) << "the gate sits in the middle";
  for (DisplayObject* key : gate.btnArray) {
    ASSERT_NE(key, nullptr);
    EXPECT_GE(key->bounds_in(nullptr).height, kMinKeyShare * screen.y) << key->name();
  }
  // The texts are replaced before their bounds are measured. The answer typed below still comes
  // from the gate's own two numbers.
  gate.wrongAnsTxt->set_text(ParentalGate::kWrongAnswer);
  gate.questionTxt->set_text("What is 20 + 9 ?");
  expect_inside(gate.wrongAnsTxt->bounds_in(nullptr), board, "the longest answer line");
  expect_inside(gate.questionTxt->bounds_in(nullptr), board, "the question");

  // The key for digit d is at index (d + 9) % 10: 1 to 9 lie at 0 to 8, and 0 at 9. A sum of 29
  // taps indices 1 and 8. Two digits are typed each time, so a sum below 10 gets a leading 0, and
  // the sum must stay below 100.
  const int sum = gate.firstNO + gate.secondNO;
  tap(centre_of(*gate.btnArray[(sum / 10 + 9) % 10]));
  tap(centre_of(*gate.btnArray[(sum % 10 + 9) % 10]));
  tap(centre_of(*gate.btnok));
  ASSERT_EQ(app.timeline().current_frame(), kFrameHelp);
  HelpScreen& help = app.help();
  expect_inside(help.supBtn->bounds_in(nullptr), whole, "the support button");
  const Rect view = help.faqcontainerViewport;
  const Container* faq = help.faqcontent->as_container();
  ASSERT_NE(faq, nullptr);
  int lines = 0;
  for (int i = 0; i < faq->num_children(); ++i) {
    // Children that are not text are skipped, and only the right edge is checked, so a line may
    // lie above or below the window.
    const auto* line = dynamic_cast<const TextField*>(faq->child_at(i));
    if (!line) continue;
    ++lines;
    const Rect r = line->bounds_in(nullptr);
    EXPECT_LE(r.x + r.width, view.x + view.width) << "cut by the window: " << line->text();
  }
  // Without a count, a FAQ with no text lines would pass the loop unnoticed.
  EXPECT_GT(lines, 20);
  EXPECT_NE(faq->child_by_name("supportAddressTxt"), nullptr);
  EXPECT_NE(faq->child_by_name("versionTxt"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Aspects, LibraryScreens,
                         ::testing::Values(Point{1024, 768}, Point{1200, 800}, Point{1280, 800}, Point{1920, 1080},
                                           Point{2340, 1080}, Point{2400, 1080}));

}  // namespace
}  // namespace lullabo
