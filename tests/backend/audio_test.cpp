// Sound in both backends: lengths read from MP3 files for runs on the virtual
// clock, and SDL_mixer's channels on the dummy driver, where completions must
// reach the event thread and a stopped channel must never complete.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <functional>
#include <future>
#include <thread>

#include "backend_fixtures.h"
#include "platform/debug.h"
#include "platform/host/host_services.h"
#include "platform/host/mp3_length.h"
#include "platform/sdl/position_smoother.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/ttf_font.h"

namespace lullabo {
namespace {

using test::ScratchDir;

TEST(Mp3Length, IsExactForMpegFramesAndFaultsAreNamed) {
  ScratchDir dir;
  const std::string good = dir.write("good.mp3", test::silent_mp3(40));
  const std::string text = dir.write("text.mp3", std::string(2000, 'x'));
  std::string why;
  const auto ms = mp3_length_ms(good, &why);
  ASSERT_TRUE(ms) << why;
  EXPECT_NEAR(*ms, 40.0 * test::kMp3FrameSamples * 1000 / test::kMp3Rate, 0.01);
  EXPECT_FALSE(mp3_length_ms(text, &why));
  EXPECT_EQ(why, "holds no MPEG audio");
  EXPECT_FALSE(mp3_length_ms(dir.file("none.mp3"), &why));
  EXPECT_EQ(why, "no such file");
}

TEST(HeadlessAudio, SoundsLastAsLongAsTheirFilesAndMissingOnesGiveNoSound) {
  ScratchDir dir;
  dir.write("sounds/pop.mp3", test::silent_mp3(40));
  dir.write("library/Lullabo.mp3", test::silent_mp3(80));
  VirtualClock clock;
  EventLoop loop(clock);
  auto audio = make_virtual_audio(loop, dir.path().string());
  DebugCapture lines;
  SoundPtr pop = audio->load("sounds/pop.mp3");
  SoundPtr music = audio->library_sound("Lullabo");
  ASSERT_TRUE(pop && music);
  EXPECT_NEAR(music->length_ms(), 2 * pop->length_ms(), 0.01);
  int ends = 0;
  ChannelPtr ch = pop->play();
  ch->on_complete([&] { ++ends; });
  loop.advance_ms(clock, pop->length_ms() - 1);
  EXPECT_EQ(ends, 0);
  loop.advance_ms(clock, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(audio->load("sounds/none.mp3"));
  ASSERT_EQ(lines.lines().size(), 1u);
  EXPECT_EQ(lines.lines()[0], "Sound file not loaded: " + dir.file("sounds/none.mp3") + ": no such file");
}

TEST(PositionSmoothing, FollowsBufferStepsWithoutEverGoingBack) {
  // The mixer's reading jumps in 23 ms steps, one step ahead of what is heard.
  constexpr double kStep = 23.2;
  PositionSmoother s;
  s.reset(0, 0);
  double last = 0;
  for (int ms = 1; ms <= 5000; ++ms) {
    const double heard = ms;
    const double raw = (std::floor(heard / kStep) + 1) * kStep;
    const double out = s.sample(raw, from_ms(ms));
    ASSERT_GE(out, last) << ms;
    if (ms > 500) {
      ASSERT_NEAR(out, heard, 2 * kStep) << ms;
    }
    last = out;
  }
  // A seek forward is taken at once; a stall holds the position rather than going back.
  EXPECT_DOUBLE_EQ(s.sample(9000, from_ms(5001)), 9000);
  EXPECT_DOUBLE_EQ(s.sample(9000, from_ms(6000)), s.reported());
  EXPECT_GE(s.reported(), 9000);
  const double held = s.sample(8000, from_ms(6001));
  EXPECT_GE(held, 9000);
}

// What stands where a song, a tap sound or a font should be (a FIFO, a
// folder, nothing) is refused with one line naming it: the app never waits on
// a FIFO nor hands a folder to a decoder.
TEST(ContentFiles, WhatIsNotARegularFileIsRefusedAndNeverWaitedOn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ScratchDir dir;
  RealClock clock;
  EventLoop loop{clock};
  std::unique_ptr<SdlAudio> mixer = SdlAudio::open(loop, dir.path().string());
  ASSERT_TRUE(mixer);
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder"));
  struct Opener {
    const char* what;
    std::function<std::string(const std::string&)> open;  // the fault it names
  };
  const Opener openers[] = {
      {"mp3 length",
       [](const std::string& path) {
         std::string why;
         return mp3_length_ms(path, &why) ? std::string("opened") : path + ": " + why;
       }},
      {"song",
       [&](const std::string& path) {
         DebugCapture lines;
         if (mixer->load(path)) return std::string("opened");
         return lines.lines().size() == 1 ? lines.lines()[0] : std::string("no single line");
       }},
      {"font",
       [](const std::string& path) {
         DebugCapture lines;
         if (TtfFont::open("Font1", path)) return std::string("opened");
         return lines.lines().size() == 1 ? lines.lines()[0] : std::string("no single line");
       }},
  };
  const struct {
    const char* name;
    const char* fault;
  } cases[] = {{"fifo", "is not a regular file"}, {"folder", "is a folder, not a file"}, {"none", "no such file"}};
  for (const Opener& opener : openers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(opener.what) + " of " + c.name);
      const std::string path = dir.file(c.name);
      auto done = std::async(std::launch::async, opener.open, path);
      // A safety net, not a measurement: a reader stuck on the FIFO is let go.
      if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "waited on " << path;
      }
      const std::string fault = done.get();
      EXPECT_TRUE(fault.ends_with(c.fault)) << fault;
      EXPECT_NE(fault.find(path), std::string::npos) << fault;
    }
  }
}

// SDL_mixer on the dummy driver: time passes as on a real device.
class MixerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ScratchDir dir;
  RealClock clock;
  EventLoop loop{clock};
  std::unique_ptr<SdlAudio> audio = SdlAudio::open(loop, dir.path().string());

  // Runs the event loop until `done` or a generous limit (a safety net, not a measurement).
  template <class F>
  void pump_until(F done, double limit_ms = 5000) {
    const Micros end = clock.now() + from_ms(limit_ms);
    while (!done() && clock.now() < end) {
      loop.run_due();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    loop.run_due();
  }
};

TEST_F(MixerTest, ANaturalEndCompletesOnceOnTheEventThreadAndAStopNever) {
  ASSERT_TRUE(audio);
  SoundPtr blip = audio->load(dir.write("blip.wav", test::silent_wav(60)));
  ASSERT_TRUE(blip);
  EXPECT_NEAR(blip->length_ms(), 60, 1);
  int ends = 0, stopped_ends = 0;
  std::thread::id ended_on;
  ChannelPtr a = blip->play();
  ChannelPtr b = blip->play();  // the same sound twice at once: two channels
  a->on_complete([&] { ++ends, ended_on = std::this_thread::get_id(); });
  b->on_complete([&] { ++stopped_ends; });
  EXPECT_TRUE(a->playing() && b->playing());
  b->stop();  // SDL_mixer runs its finish hook inside the halt
  EXPECT_FALSE(b->playing());
  pump_until([&] { return ends > 0; });
  pump_until([] { return false; }, 100);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(ended_on, std::this_thread::get_id());
  EXPECT_EQ(stopped_ends, 0);
  EXPECT_FALSE(a->playing());
}

TEST_F(MixerTest, RepeatsAndStartPositionsPlayTheWholeRemainderThenComplete) {
  ASSERT_TRUE(audio);
  SoundPtr blip = audio->load(dir.write("blip.wav", test::silent_wav(40)));
  int ends = 0;
  ChannelPtr ch = blip->play(20, 3);  // the last half of one pass, then two whole passes
  ch->on_complete([&] { ++ends; });
  pump_until([&] { return ends > 0; });
  EXPECT_EQ(ends, 1);
  EXPECT_DOUBLE_EQ(ch->position(), blip->length_ms());
}

TEST_F(MixerTest, SongsStreamFromAPositionAndAStoppedOrReplacedSongNeverCompletes) {
  ASSERT_TRUE(audio);
  const double song_ms = (SdlAudio::kStreamFromSeconds + 2) * 1000;
  SoundPtr song = audio->load(dir.write("song.wav", test::silent_wav(song_ms)));
  ASSERT_TRUE(song);
  EXPECT_NEAR(song->length_ms(), song_ms, 1);
  int ends = 0;
  ChannelPtr first = song->play(5000);
  first->on_complete([&] { ++ends; });
  double last = first->position();
  EXPECT_GE(last, 5000);
  for (int i = 0; i < 20; ++i) {
    pump_until([] { return false; }, 10);
    const double now = first->position();
    EXPECT_GE(now, last);
    last = now;
  }
  ChannelPtr second = song->play(song_ms - 100);  // the one music stream changes hands
  second->on_complete([&] { ends += 10; });
  EXPECT_FALSE(first->playing());
  pump_until([&] { return ends > 0; });
  EXPECT_EQ(ends, 10);

  ChannelPtr third = song->play(0);
  third->on_complete([&] { ends += 100; });
  audio->stop_all();
  pump_until([] { return false; }, 100);
  EXPECT_EQ(ends, 10);
  EXPECT_FALSE(third->playing());
}

TEST_F(MixerTest, AMissingOrMalformedSoundFileGivesOneLineNamingIt) {
  ASSERT_TRUE(audio);
  const std::string bad = dir.write("bad.mp3", "no sound in here");
  DebugCapture lines;
  EXPECT_FALSE(audio->load(bad));
  EXPECT_FALSE(audio->load("none.mp3"));
  EXPECT_FALSE(audio->library_sound("Nothing"));
  ASSERT_EQ(lines.lines().size(), 3u);
  EXPECT_TRUE(lines.lines()[0].starts_with("Sound file not loaded: " + bad + ": ")) << lines.lines()[0];
  EXPECT_TRUE(lines.lines()[1].starts_with("Sound file not loaded: " + dir.file("none.mp3") + ": "));
  EXPECT_TRUE(lines.lines()[2].starts_with("Sound file not loaded: " + dir.file("library/Nothing.mp3") + ": "));
}

}  // namespace
}  // namespace lullabo
