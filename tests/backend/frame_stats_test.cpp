// --stats: which frames get a line of their own, and what the line says they did.
#include "platform/sdl/frame_stats.h"

#include <gtest/gtest.h>

#include <sstream>

#include "backend_fixtures.h"
#include "platform/graphic.h"
#include "platform/sdl/offscreen.h"

namespace lullabo {
namespace {

class FrameStatsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Offscreen> target = Offscreen::create({200, 100});
  SdlCanvas canvas{target->renderer()};
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::ostringstream out;
  FrameStats stats{canvas, out, 0};
  Micros now = 0;

  // A frame 1/24 s after the one before, of this work.
  std::string frame(FrameWork work) {
    canvas.draw(*root);
    now += from_ms(1000.0 / 24);
    out.str("");
    stats.frame(work, now);
    return out.str();
  }
};

TEST_F(FrameStatsTest, EveryFrameOverOneFramePeriodGetsALineSayingWhereItsWorkWent) {
  EXPECT_EQ(frame({5, 10, 2}), "");
  EXPECT_EQ(frame({0, 41, 0}), "");  // within the period
  // Over it, wherever the work went: the tick or events, the drawing or the showing.
  for (const FrameWork work : {FrameWork{40, 1, 1}, FrameWork{0, 50, 0}, FrameWork{1, 1, 45}}) {
    const std::string line = frame(work);
    EXPECT_NE(line.find("stats: frame at "), std::string::npos) << line;
    char parts[128];
    std::snprintf(parts, sizeof parts, "work %.1f ms (events and tick %.1f, draw %.1f, present %.1f)", work.total(),
                  work.events_ms, work.draw_ms, work.present_ms);
    EXPECT_NE(line.find(parts), std::string::npos) << line;
    EXPECT_NE(line.find("42 ms after the frame before"), std::string::npos) << line;
  }
}

TEST_F(FrameStatsTest, AFrameThatRasterisesArtGetsALineHoweverQuickItWas) {
  EXPECT_EQ(frame({1, 1, 1}), "");
  root->add_child(std::make_shared<Graphic>(test::svg_rect(40, 20, "#ff0000")));
  const std::string line = frame({1, 1, 1});
  EXPECT_NE(line.find("1 rasterisations"), std::string::npos) << line;
  EXPECT_NE(line.find("1 quads"), std::string::npos) << line;
  EXPECT_EQ(frame({1, 1, 1}), "");  // held since
}

// The frame that answers a tap, and a song's first frame, are the moments a
// child feels: each gets a line however quick it was, saying so, and the
// frames after it do not.
TEST_F(FrameStatsTest, TheFirstFrameAfterATapOrOfASceneFileGetsALineSayingSo) {
  EXPECT_EQ(frame({1, 1, 1}), "");
  stats.moment(Moment::kTap);
  std::string line = frame({1, 2, 1});
  EXPECT_NE(line.find("work 4.0 ms"), std::string::npos) << line;
  EXPECT_NE(line.find("before, the first after a tap\n"), std::string::npos) << line;
  EXPECT_EQ(frame({1, 2, 1}), "");
  stats.moment(Moment::kSceneFile);
  stats.moment(Moment::kTap);
  line = frame({1, 2, 1});
  EXPECT_NE(line.find(", the first after a tap, the first of a scene file\n"), std::string::npos) << line;
  // A late frame says nothing of a tap when none came before it.
  EXPECT_EQ(frame({0, 50, 0}).find("tap"), std::string::npos);
}

}  // namespace
}  // namespace lullabo
