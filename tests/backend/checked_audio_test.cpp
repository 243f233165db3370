// Every sound file is checked as it loads: one cut short says so in one
// line. Where slow work runs on workers (a window) the check runs on one and
// its line comes from the event thread; on the event thread's own turns (a
// headless run) it comes at once, in order with the lines around it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "../platform/fixtures.h"
#include "platform/debug.h"
#include "platform/host/host_services.h"

namespace lullabo {
namespace {

namespace fs = std::filesystem;

class CheckedAudioTest : public ::testing::TestWithParam<SceneFiles::Mode> {
 protected:
  void SetUp() override {
    std::ifstream in(fs::path(LULLABO_BINARY_DIR) / "assets" / "Songs/GORILLA_Songs.mp3", std::ios::binary);
    const std::string song{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(song.empty());
    fs::create_directories(dir.path() / "Songs");
    std::ofstream(dir.path() / "Songs/cut.mp3", std::ios::binary) << song.substr(0, song.size() / 3);
    std::ofstream(dir.path() / "Songs/whole.mp3", std::ios::binary) << song;
  }
  int cut_lines() const {
    return int(std::ranges::count_if(
        debug.lines(), [](const std::string& l) { return l.starts_with("Sound file cut short: Songs/cut.mp3: "); }));
  }
  test::ScratchDir dir;
  DebugCapture debug;
  VirtualClock clock;
  EventLoop loop{clock};
};

TEST_P(CheckedAudioTest, AFileCutShortSaysSoOnceAndAWholeOneSaysNothing) {
  HostServices services(loop, {320, 200}, std::make_unique<HostDevice>(DeviceInfo{}, Size{320, 200}),
                        make_virtual_audio(loop, dir.path().string()), dir.path().string(), GetParam(), 1,
                        [](const std::string&, const std::string&) { return nullptr; });
  debug.clear();
  EXPECT_NE(services.audio().load("Songs/whole.mp3"), nullptr);
  EXPECT_NE(services.audio().load("Songs/cut.mp3"), nullptr);  // it plays what it holds
  if (GetParam() == SceneFiles::Mode::kNextTurn) {
    EXPECT_EQ(cut_lines(), 1);
  }
  // From a worker: the line comes as a task of the loop (waited for, not timed).
  for (int i = 0; i < 5000 && cut_lines() == 0; ++i) {
    loop.run_due();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(cut_lines(), 1);
  EXPECT_EQ(debug.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, CheckedAudioTest,
                         ::testing::Values(SceneFiles::Mode::kNextTurn, SceneFiles::Mode::kBackground));

}  // namespace
}  // namespace lullabo
