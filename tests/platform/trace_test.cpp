// The trace: a line for each sound started and each tap handler run, only
// while it is on.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/debug.h"
#include "platform/traced_audio.h"
#include "platform/virtual_audio.h"

namespace lullabo {
namespace {

struct TraceOn {
  TraceOn() { set_trace(true); }
  ~TraceOn() { set_trace(false); }
};

class TraceTest : public ::testing::Test, protected test::StageFixture {
 protected:
  std::unique_ptr<VirtualAudio> owned =
      std::make_unique<VirtualAudio>(loop, [](std::string_view name) -> std::optional<double> {
        if (name == "sounds/missing.mp3") return std::nullopt;
        return 500.0;
      });
  VirtualAudio& inner = *owned;
  std::unique_ptr<Audio> audio = trace_sounds(std::move(owned));

  // Starts three sounds (a file twice, a library sound once), tries one that
  // does not exist, and runs the tap handlers of a named object.
  void play_and_tap() {
    SoundPtr file = audio->load("sounds/drum.mp3");
    file->play();
    file->play(100, 2);
    audio->library_sound("click")->play();
    EXPECT_EQ(audio->load("sounds/missing.mp3"), nullptr);
    EXPECT_DOUBLE_EQ(file->length_ms(), 500);
    auto bird = std::make_shared<Sprite>();
    bird->set_name("bird");
    int runs = 0;
    bird->on_tap("sc1_bird_fn", [&](const TapEvent&) { ++runs; });
    bird->on_tap("count", [&](const TapEvent&) { ++runs; });
    bird->dispatch_tap();
    EXPECT_EQ(runs, 2);
  }
};

TEST_F(TraceTest, OffItWritesNothingAndTheSoundsStillPlay) {
  DebugCapture lines;
  play_and_tap();
  EXPECT_TRUE(lines.lines().empty());
  EXPECT_EQ(inner.plays().size(), 3u);
}

TEST_F(TraceTest, OnItNamesEachSoundStartedAndEachHandlerRunInOrder) {
  TraceOn trace;
  DebugCapture lines;
  play_and_tap();
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"trace: sound sounds/drum.mp3", "trace: sound sounds/drum.mp3",
                                                     "trace: sound click", "trace: handler sc1_bird_fn on bird",
                                                     "trace: handler count on bird"}));
  ASSERT_EQ(inner.plays().size(), 3u);  // one line a sound started, no more and no fewer
  EXPECT_EQ(inner.plays()[1].start_ms, 100);
  EXPECT_EQ(inner.plays()[1].times, 2);
  audio->stop_all();
  EXPECT_EQ(inner.playing_count(), 0);
}

}  // namespace
}  // namespace lullabo
