// A pause in the middle of a tap sound: the bank made the clip untappable
// for that sound, the pause cut the sound short, and the sound never ends.
// Every clip it left that way takes taps again when play resumes. Each row is
// a character that, without that, stayed dead for the rest of its scene.
#include <gtest/gtest.h>

#include "scenes/animals.h"
#include "trace_fixture.h"

namespace lullabo {
namespace {

struct PausedSound {
  const char* key;
  int scene;
  const char* tapped;  // what the child taps to start the animation
  const char* given;   // the clip the cue gives the bank
  int frames = 0;      // the given clip's frames, where the rows' own need would rest it on its cue
};

void PrintTo(const PausedSound& p, std::ostream* os) { *os << p.key << " scene " << p.scene << " " << p.given; }

const PausedSound kCases[] = {
    {"sheep", 3, "man", "clouds"},    // the man's frame-6 sound is the clouds'
    {"squirrel", 3, "door", "door"},  // the door then waits on frame 10 for a tap
    {"wolf", 1, "wolf1", "wolf1"},        {"moose", 1, "house", "house", 40},
    {"moose", 3, "clouds", "clouds", 40}, {"kangaroo", 3, "kangaroo3_2", "kangaroo3_2"},
    {"zebra", 1, "zebra1", "zebra1", 40}, {"pig", 1, "pig2", "pig2"},
};

class PauseDuringASound : public ::testing::TestWithParam<PausedSound>, protected test::TraceHarness {
 protected:
  void start_animal(const PausedSound& p) {
    const std::string key = p.key;
    device.area = {1024, 768};
    lengths[song_file(key)] = 120'000;
    files["Songs/" + key + ".lyrics"] = "1$2$Hello$";
    c = make_scene_controller(key, platform);
    ASSERT_NE(c, nullptr);
    sound_lengths(*c, 2000);  // long enough for the pause to come in the middle
    std::vector<test::StandIn> given[3];
    if (p.frames) given[p.scene - 1].push_back({p.given, p.frames});
    root = test::stand_in_root(c->def(), given);
    stage.root().add_child_bottom(root);
    c->animalLoad(root, key);
  }
  // What the player does to the scene on pause and on resume.
  void pause() {
    stage.set_frame_rate(0);
    c->_tap_sound.stopSound();
  }
  void resume() {
    stage.set_frame_rate(Stage::kFrameRate);
    c->_tap_sound.resumeSound();
  }
};

TEST_P(PauseDuringASound, TheClipTakesTapsAgainWhenPlayResumes) {
  const PausedSound& p = GetParam();
  start_animal(p);
  run_to_scene(p.scene);
  run_ms(1500);  // the hint arrows have run out
  ASSERT_TRUE(object(p.given)->mouse_enabled());
  object(p.tapped)->dispatch_tap();  // as a tap on it: the stand-in's walkers may cross it
  run_until([&] { return c->scene() != p.scene || !object(p.given)->mouse_enabled(); }, 20'000);
  ASSERT_EQ(c->scene(), p.scene);
  ASSERT_FALSE(object(p.given)->mouse_enabled()) << "the cue never sounded";
  run_ms(200);  // the sound is under way
  pause();
  run_ms(14'000);
  EXPECT_FALSE(object(p.given)->mouse_enabled());  // paused: nothing moves, nothing is tapped
  resume();
  EXPECT_TRUE(object(p.given)->mouse_enabled());
  // Its own rules give it its handler back if the tap took it off.
  const auto reacts = [&] { return object(p.given)->mouse_enabled() && object(p.given)->has_tap_handler(); };
  run_until(reacts, 20'000);
  EXPECT_TRUE(reacts());
}

INSTANTIATE_TEST_SUITE_P(Characters, PauseDuringASound, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = std::string(info.param.key) + "_" + std::to_string(info.param.scene) + "_" + info.param.given;
  std::ranges::replace(name, '.', '_');
  return name;
});

// A sound that ended before the pause, and one cut short by a scene change,
// are none of resume's business: the first's clip was enabled by its end,
// the second's scene is gone.
class PauseAroundSounds : public ::testing::Test, protected test::SceneHarness {
 protected:
  SoundClass_Final bank{audio};
  std::vector<std::string> stems{"short", "long"};
  DisplayPtr a = test::box(10, 10)->instantiate();
  DisplayPtr b = test::box(10, 10)->instantiate();
  void SetUp() override {
    lengths["sounds/short.mp3"] = 300;
    lengths["sounds/long.mp3"] = 3000;
    bank.set_Sound_Load(stems);
  }
};

TEST_F(PauseAroundSounds, OnlyTheClipsOfSoundsThePauseCutShortAreEnabledOnResume) {
  bank._clipPlayonTap_Sound(a.get(), 1);
  run_ms(500);  // a's sound has ended: a is tappable
  bank._clipPlayonTap_Sound(b.get(), 2);
  a->set_mouse_enabled(false);  // a stand-in for anything else that holds a
  bank.stopSound();
  run_ms(10'000);
  EXPECT_FALSE(b->mouse_enabled());
  bank.resumeSound();
  EXPECT_TRUE(b->mouse_enabled());
  EXPECT_FALSE(a->mouse_enabled());
  b->set_mouse_enabled(false);
  bank.resumeSound();  // once only
  EXPECT_FALSE(b->mouse_enabled());
}

TEST_F(PauseAroundSounds, AScenesChangeForgetsWhatThePauseCutShort) {
  bank._clipPlayonTap_Sound(b.get(), 2);
  bank.stopSound();
  bank.muteAll();
  bank.resumeSound();
  EXPECT_FALSE(b->mouse_enabled());
}

}  // namespace
}  // namespace lullabo
