// The desktop app's window keys and size, the screen saver held off while a
// song plays (and what the desktop is told of it), the window's icon, and
// where an installed or built binary finds its files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../platform/fixtures.h"
#include "platform/asset_root.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window.h"

namespace lullabo {
namespace {

// The name becomes the suffix of the generated test's name, so it must be unique in the list and
// hold only letters, digits and underscores.
struct KeyCase {
  const char* name;
  SDL_Keycode sym;
  Uint16 mod;
  // Nonzero for the presses a held key goes on sending, as SDL marks them in its keyboard events.
  Uint8 repeat;
  KeyAction action;
};

class WindowKeys : public ::testing::TestWithParam<KeyCase> {};

// The event is zeroed and given only a keycode, modifiers and the repeat flag, so these alone must
// settle the action; a scancode or window id would read as zero here.
TEST_P(WindowKeys, OnlyCtrlQQuitsAndF11AndEscapeWorkTheFullScreen) {
  SDL_KeyboardEvent key{};
  key.keysym.sym = GetParam().sym;
  key.keysym.mod = GetParam().mod;
  key.repeat = GetParam().repeat;
  EXPECT_EQ(key_action(key), GetParam().action);
}

// Ctrl+Q counts with either Ctrl key but not with Shift added, and a repeated F11 does nothing, so
// holding the key down can't flip the full screen back and forth.
INSTANTIATE_TEST_SUITE_P(Keys, WindowKeys,
                         ::testing::Values(KeyCase{"ctrl_q", SDLK_q, KMOD_LCTRL, 0, KeyAction::kQuit},
                                           KeyCase{"right_ctrl_q", SDLK_q, KMOD_RCTRL, 0, KeyAction::kQuit},
                                           KeyCase{"q", SDLK_q, KMOD_NONE, 0, KeyAction::kNone},
                                           KeyCase{"ctrl_shift_q", SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, 0,
                                                   KeyAction::kNone},
                                           KeyCase{"escape", SDLK_ESCAPE, KMOD_NONE, 0, KeyAction::kLeaveFullscreen},
                                           KeyCase{"f11", SDLK_F11, KMOD_NONE, 0, KeyAction::kToggleFullscreen},
                                           KeyCase{"f11_held", SDLK_F11, KMOD_NONE, 1, KeyAction::kNone},
                                           KeyCase{"alt_f4", SDLK_F4, KMOD_LALT, 0, KeyAction::kNone},
                                           KeyCase{"space", SDLK_SPACE, KMOD_NONE, 0, KeyAction::kNone}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WindowSizeCase {
  const char* name;
  // In order: the size asked for, the room the desktop has, and the window size expected from the
  // two.
  Size screen, desktop, window;
};

class WindowSize : public ::testing::TestWithParam<WindowSizeCase> {};

// The expected sizes fit a margin of 16 pixels across and 64 down. On 1920 x 1080 that leaves 1904
// x 1016: the 1920 x 1080 screen is bound by height (1016 * 16 / 9 gives 1806), the 2340 x 1080
// one by width (1904 * 1080 / 2340 gives 878, rounded down). The tablet's 1536 is exactly 1600 -
// 64, so it keeps its size. A desktop of 0 x 0 sets no limit.
TEST_P(WindowSize, TheScreensOwnSizeWhereItFitsWithItsFrameElseShrunkToTheSameShape) {
  const WindowSizeCase& c = GetParam();
  const Size got = window_size(c.screen, c.desktop);
  EXPECT_EQ(got.width, c.window.width);
  EXPECT_EQ(got.height, c.window.height);
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowSize,
                         ::testing::Values(
                             // A phone's shape on a desktop wider than it: its whole size, not 90 % of the desktop.
                             WindowSizeCase{"phone_on_wide_desktop", {2340, 1080}, {2560, 1400}, {2340, 1080}},
                             WindowSizeCase{"tablet_on_large_desktop", {2048, 1536}, {2560, 1600}, {2048, 1536}},
                             // The desktop's own size: shrunk so that the title bar stays on it.
                             WindowSizeCase{"desktop_sized", {1920, 1080}, {1920, 1080}, {1806, 1016}},
                             WindowSizeCase{"too_wide", {2340, 1080}, {1920, 1080}, {1904, 878}},
                             WindowSizeCase{"unknown_desktop", {1280, 800}, {0, 0}, {1280, 800}}),
                         [](const auto& info) { return std::string(info.param.name); });

// SDL keeps hints for the whole process and returns them without video running, so no driver is
// started here.
TEST(Desktop, TheAppIsNamedToTheDesktopAndSaysWhyItHoldsTheScreenSaverOff) {
  name_app_for_desktop();
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_APP_NAME), "Lullabo");
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME), "Playing a song");
}

TEST(Desktop, TheWindowTakesTheAppsIconAndSurvivesAMissingOne) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
  {
    // The inner block ends the window's life before SDL_VideoQuit takes the video system down.
    std::string error;
    auto window = SdlWindow::open({320, 200}, false, Renderer::kCpu, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->set_icon(std::string(LULLABO_ASSET_DIR) + "/icon.png")) << IMG_GetError();
    EXPECT_FALSE(window->set_icon("/nonexistent/icon.png"));
  }
  SDL_VideoQuit();
}

TEST(Screensaver, HeldOffOnlyWhileASongPlaysAndOnlyIfTheAppKeepsAwake) {
  // Must come before SDL_VideoInit: without this hint SDL turns the screen saver off as video
  // starts, and the first check below would fail whatever the device did.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // SDL offers its dummy driver only when asked by name here
  ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
  SdlDevice device(DeviceInfo{}, {800, 600});
  device.song_playing(true);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());  // the app has not asked
  // Asking to stay awake changes nothing by itself, even though a song was reported just before;
  // the next song_playing(true) is what turns the screen saver off.
  device.keep_awake();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());  // no song yet
  device.song_playing(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  device.song_playing(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  device.song_playing(true);
  // Withdraws the request, so the song reported next no longer holds the screen saver off.
  device.allow_sleep();  // the app lets the screen sleep while a sound still plays
  device.song_playing(true);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_VideoQuit();
}

// The places are added from the lowest rank to the highest and the earlier ones stay, so each new
// answer shows that it outranks those before it.
TEST(AssetRoot, VariableThenBuildTreeThenInstallPrefix) {
  test::ScratchDir scratch;
  const auto prefix = scratch.path() / "prefix";
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share/lullabo");
  ::unsetenv(kAssetsVariable);
  // The install folder is found from the program's own folder: out of bin, then into
  // share/lullabo.
  EXPECT_EQ(find_asset_root(prefix / "bin"), prefix / "share/lullabo");
  std::filesystem::create_directories(prefix / "bin/assets");
  EXPECT_EQ(find_asset_root(prefix / "bin"), prefix / "bin/assets");
  ::setenv(kAssetsVariable, "/elsewhere", 1);
  // This folder need not exist: the variable's value is returned as it stands.
  EXPECT_EQ(find_asset_root(prefix / "bin"), "/elsewhere");
  ::unsetenv(kAssetsVariable);
}

TEST(AssetRoot, ProgramFolderFromItsNameOrThePath) {
  test::ScratchDir scratch;
  const auto bin = scratch.path() / "bin";
  std::filesystem::create_directories(bin);
  scratch.write("bin/lullabo", "#!/bin/sh\n");
  // The search along the path looks for a file that may be executed, so the script needs its
  // permission bits as well as its name.
  std::filesystem::permissions(bin / "lullabo", std::filesystem::perms::owner_all);
  scratch.write("other/lullabo", "not executable");
  // A name with a folder in it gives the answer by itself, so a null search path will do.
  EXPECT_EQ(program_dir((bin / "lullabo").string(), nullptr), bin);
  // Before the right folder come one that doesn't exist, an empty entry (the double colon) and one
  // whose file can't be executed; the search must pass over all three.
  const std::string path = "/nonexistent::" + (scratch.path() / "other").string() + ":" + bin.string();
  EXPECT_EQ(program_dir("lullabo", path.c_str()), bin);
  // A bare name found nowhere on the path falls back to the current folder.
  EXPECT_EQ(program_dir("lullabo", "/nonexistent"), std::filesystem::current_path());
}

}  // namespace
}  // namespace lullabo
