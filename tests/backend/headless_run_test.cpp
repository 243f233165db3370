// The host run headless from a script, end to end, with a tiny scene made here.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "backend_fixtures.h"
#include "platform/clip.h"
#include "platform/debug.h"
#include "platform/headless/headless_backend.h"
#include "platform/host/backend.h"
#include "platform/sdl/window_backend.h"
#include "screen/screen_size.h"

namespace lullabo {
namespace {

using test::ScratchDir;

// Calls the host as main() would, with the program's name put in front, and returns its exit
// status. The arguments are taken by value because argv needs writable strings that live until
// run_host() returns.
int run(std::vector<std::string> args, StartApp start) {
  args.insert(args.begin(), "lullabo");
  std::vector<char*> argv;
  // Runs after the insert above, which moves the strings: a short string keeps its characters
  // inside the object, so pointers taken earlier could be left dangling.
  for (auto& a : args) argv.push_back(a.data());
  WindowBackend window;
  HeadlessBackend headless;
  return run_host(int(argv.size()), argv.data(), window_size, std::move(start), Backends{window, headless});
}

// Builds a placement with one span from frame 1 that has a single key, so the symbol keeps the
// given pose throughout.
Placement place(std::string name, SymbolPtr symbol, int frames, Pose pose, bool plays = false) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.plays = plays;
  p.spans.push_back({1, frames, {{1, pose, true}}});
  return p;
}

// Two 10-frame clips of a red box, "left" and "right", in "scene_1"; each tap
// writes a debug line, and so does the deactivation.
struct TinyApp {
  SymbolLibrary lib;
  std::shared_ptr<Clip> scene;
  FrameListener ticks;
  int tick_count = 0;

  // The frame and deactivation handlers capture this, so the app must stay alive and at the same
  // address for as long as the platform can call them.
  explicit TinyApp(Platform& p) {
    // The box is 100 pixels square, so "left" covers 100 to 200 across and "right" 300 to 400,
    // both 100 to 200 down. The tap positions and pixels in the tests follow from this.
    auto red = std::make_shared<ArtSymbol>("red", test::svg_rect(100, 100, "#ff0000"));
    auto flapper = std::make_shared<const ClipSymbol>("Flapper", 10, std::vector{place("", red, 10, {})});
    auto root = std::make_shared<const ClipSymbol>(
        "Scene", 1,
        std::vector{place("left", flapper, 1, {.x = 100, .y = 100}), place("right", flapper, 1, {.x = 300, .y = 100}),
                    place("hidden", flapper, 1, {.x = 300, .y = 100})});
    scene = std::static_pointer_cast<Clip>(root->instantiate());
    scene->set_name("scene_1");
    // "hidden" lies exactly over "right" and is the last one placed. Unless the search skips
    // invisible clips, a tap by symbol would find it first.
    scene->find("hidden")->set_visible(false);
    // "hidden" gets a handler too, so a tap that wrongly reached it would show up in the captured
    // lines.
    for (const char* name : {"left", "right", "hidden"})
      scene->find(name)->on_tap("log", [](const TapEvent& e) { debug_line("tapped " + e.target.name()); });
    p.stage.root().add_child(scene);
    ticks = p.stage.on_frame([this] { ++tick_count; });
    p.device.on_deactivate([this, &p] {
      // std::to_string writes six decimals, hence "600.000000" in the expected lines.
      debug_line("deactivated at " + std::to_string(to_seconds(p.loop.now())) + " s after " +
                 std::to_string(tick_count) + " ticks");
    });
  }
};

// Each call of the returned function makes a new TinyApp, so tick counts and clips do not carry
// over from one run to the next. The app's own arguments are ignored.
StartApp start_tiny() {
  return [](Platform& p, const std::vector<std::string>&) { return std::make_shared<TinyApp>(p); };
}

TEST(HeadlessRun, TapsByNamePathAndSymbolRunsTenMinutesAndTakesAShot) {
  ScratchDir dir;
  const std::string shot = dir.file("shot.png");
  // Mixes the ways to name a target, with comments after "#". The last tap comes after "quit" and
  // must leave no line.
  const std::string script = dir.write("run.txt",
                                       "tap left\n"
                                       "tap scene_1.right   # a dotted path\n"
                                       "tap Flapper         # a symbol: the topmost visible one\n"
                                       "tap 150 150\n"
                                       "wait 600\n"
                                       "deactivate\n"
                                       "shot " +
                                           shot +
                                           "\n"
                                           "quit\n"
                                           "tap left\n");
  DebugCapture lines;
  EXPECT_EQ(run({"--headless", "--size", "640x480", "--script", script}, start_tiny()), 0);
  // "Flapper" gives "right" because "hidden" above it is invisible, and (150, 150) lies inside
  // "left". Together with the 23 ticks after 1 s in the next test, the count gives the rate:
  // (14399 - 23) / 599 s = 24 a second, one tick short of 600 * 24 at the moment of the
  // deactivation.
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"tapped left", "tapped right", "tapped right", "tapped left",
                                                     "deactivated at 600.000000 s after 14399 ticks"}));
  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 640);
  EXPECT_EQ(png->h, 480);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  // The pitch is in bytes and a pixel takes four, so pitch / 4 steps one row down. ARGB8888 makes
  // each value read as 0xAARRGGBB.
  auto pixel = [&](int x, int y) { return static_cast<const Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x]; };
  EXPECT_EQ(pixel(150, 150), 0xFFFF0000u);  // inside "left"
  EXPECT_EQ(pixel(250, 150), 0xFFFFFFFFu);  // between the two boxes
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

TEST(HeadlessRun, AScriptThatEndsWithoutQuitEndsTheHeadlessRun) {
  ScratchDir dir;
  DebugCapture lines;
  // No "quit" here: running out of commands is a normal end, with status 0.
  EXPECT_EQ(run({"--headless", "--script", dir.write("run.txt", "wait 1\ndeactivate\n")}, start_tiny()), 0);
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"deactivated at 1.000000 s after 23 ticks"}));
}

TEST(HeadlessRun, FaultsOfTheRunAndOfTheCommandLineSetTheExitStatus) {
  ScratchDir dir;
  DebugCapture lines;
  // One capture spans all four runs, and the messages are checked together after it is read. The
  // script names a.txt and b.txt tell them apart.
  testing::internal::CaptureStderr();
  // Status 1 means the script ran but a command failed. Both lines are reported, so the first
  // failed tap does not stop the second.
  EXPECT_EQ(run({"--headless", "--script", dir.write("a.txt", "tap hidden\ntap nobody\n")}, start_tiny()), 1);
  // Status 2 is for input that cannot be run as written: an unknown command here, a missing script
  // and a bad size below.
  EXPECT_EQ(run({"--headless", "--script", dir.write("b.txt", "wait 1\nfly\n")}, start_tiny()), 2);
  EXPECT_EQ(run({"--headless"}, start_tiny()), 2);
  EXPECT_EQ(run({"--size", "big"}, start_tiny()), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("a.txt:1: tap hidden: nothing visible and tappable is called hidden"), std::string::npos) << err;
  EXPECT_NE(err.find("a.txt:2: tap nobody"), std::string::npos);
  EXPECT_NE(err.find("b.txt:2: unknown command \"fly\""), std::string::npos);
  EXPECT_NE(err.find("--headless needs --script FILE"), std::string::npos);
  EXPECT_NE(err.find("--size: \"big\" is not WIDTHxHEIGHT"), std::string::npos);
  // The tap on "hidden" was refused before it reached the clip, whose handler would have written a
  // line.
  EXPECT_TRUE(lines.lines().empty());
}

TEST(HeadlessRun, ATapByNameOffTheScreenIsRefusedAndTheRunGoesOnToExitWithOne) {
  ScratchDir dir;
  DebugCapture lines;
  testing::internal::CaptureStderr();
  // On a 320x240 screen "right" (300 to 400 across) shows only its left edge.
  const std::string script = dir.write("off.txt", "tap right\ntap left\n");
  // The middle of "right", at 350, is off this screen, yet the tap lands: it has to go to the
  // strip from 300 to 320 that shows.
  EXPECT_EQ(run({"--headless", "--size", "320x240", "--script", script}, start_tiny()), 0);
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"tapped right", "tapped left"}));
  // Drops the first run's lines, so that the next comparison sees the second run alone.
  lines.clear();
  // On 240x180 it lies wholly beyond the right edge.
  const std::string beyond = dir.write("beyond.txt", "tap right\ntap left\n");
  // "right" starts at 300, past the width of 240. "left" is still tapped afterwards, but the
  // status stays 1.
  EXPECT_EQ(run({"--headless", "--size", "240x180", "--script", beyond}, start_tiny()), 1);
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"tapped left"}));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(
      err.find("beyond.txt:1: tap right: right lies off the screen (at 300,100 100x100), out of a finger's reach"),
      std::string::npos)
      << err;
  EXPECT_EQ(err.find("off.txt"), std::string::npos) << err;
}

TEST(HeadlessRun, EmulatedDevicesGiveTheAppTheirFactsAndScreenSize) {
  struct Case {
    std::vector<std::string> flags;
    OsFamily os;
    std::string arch;
    Size stage;
  };
  // Sizes given upright come out lying down: 768x1024 gives a stage of 1024x768, and 600x900 one
  // of 900x600. Where --immersive is given, its size wins over --resolution.
  const Case cases[] = {
      {{"--size", "800x600"}, native_device_info().os, native_device_info().cpu_architecture, {800, 600}},
      {{"--os", "ios", "--resolution", "768x1024", "--arch", "ARM"}, OsFamily::kIos, "ARM", {1024, 768}},
      {{"--os", "android", "--resolution", "1080x1920", "--immersive", "2400x1080", "--arch", "ARM"},
       OsFamily::kAndroid,
       "ARM",
       {2400, 1080}},
      {{"--os", "android", "--resolution", "1080x1920"}, OsFamily::kAndroid, "x86", {1920, 1080}},
      {{"--os", "windows", "--size", "600x900", "--arch", "x86"}, OsFamily::kWindows, "x86", {900, 600}},
  };
  ScratchDir dir;
  const std::string script = dir.write("run.txt", "quit\n");
  for (const Case& c : cases) {
    DeviceInfo seen;
    Size stage;
    std::vector<std::string> args = c.flags;
    args.insert(args.begin(), {"--headless", "--script", script});
    // The start function only notes what the platform reports and returns an empty pointer, so the
    // run goes ahead without an app. Capturing by reference works because run() returns after the
    // run has ended.
    EXPECT_EQ(run(args,
                  [&](Platform& p, const std::vector<std::string>&) {
                    seen = p.device.info();
                    stage = {int(p.stage.width()), int(p.stage.height())};
                    return std::shared_ptr<void>();
                  }),
              0);
    EXPECT_EQ(seen.os, c.os) << c.flags[0];
    EXPECT_EQ(seen.cpu_architecture, c.arch);
    EXPECT_EQ(stage, c.stage) << c.flags[1];
  }
}

// Sets an environment variable for a scope and puts back what was there.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied into a string before setenv(), which may invalidate the pointer that getenv()
    // returned.
    if (const char* old = std::getenv(name)) saved_ = old;
    setenv(name, value, 1);
  }
  // A variable that was not set is removed again, while one that was set to an empty string gets
  // its empty string back.
  ~EnvOverride() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
    else unsetenv(name_);
  }
  // A copy would put the old value back a second time, possibly in the middle of another override.
  EnvOverride(const EnvOverride&) = delete;
  EnvOverride& operator=(const EnvOverride&) = delete;

 private:
  // The pointer alone is kept, so the name must outlive this object; a string literal does.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(WindowRun, WithoutADisplaySaysSoInOneLineAndExitsWithTwo) {
  // No display for this test only: a real one, where there is one, stays for the next.
  const EnvOverride no_display("SDL_VIDEODRIVER", "dummy");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--size", "640x480"}, start_tiny()), 2);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_NE(err.find("lullabo --headless --script FILE"), std::string::npos) << err;
}

TEST(WindowRun, OpensUnderADisplayAndRunsItsScriptOnTheRealClock) {
  // Starts SDL's video just to learn which driver it picks, and stops it again before the host
  // starts its own.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display here";
  const char* driver = SDL_GetCurrentVideoDriver();
  // The "dummy" and "offscreen" drivers start without a display, so a successful start is not
  // enough to go by.
  const bool real = driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!real) GTEST_SKIP() << "no display here";
  // Each painter; the largest window is shrunk to fit the desktop, its screen scaled onto it.
  for (const char* renderer : {"gpu", "cpu"})
    for (const char* size : {"640x480", "3000x2000"}) {
      SCOPED_TRACE(std::string(renderer) + " " + size);
      ScratchDir dir;
      const std::string shot = dir.file("window.png");
      DebugCapture lines;
      // Without --headless the 0.2 seconds really pass, so the wait is kept short: the loops make
      // four runs.
      EXPECT_EQ(run({"--size", size, "--renderer", renderer, "--script",
                     dir.write("run.txt", "wait 0.2\ntap right\nshot " + shot + "\nquit\n")},
                    start_tiny()),
                0);
      EXPECT_EQ(lines.lines(), (std::vector<std::string>{"tapped right"}));
      EXPECT_TRUE(std::filesystem::exists(shot));
    }
}

}  // namespace
}  // namespace lullabo
