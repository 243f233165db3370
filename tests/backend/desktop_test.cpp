// The desktop app's window keys, the screen saver held off while a song
// plays, and where an installed or built binary finds its files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../platform/fixtures.h"
#include "platform/asset_root.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/window.h"

namespace lullabo {
namespace {

struct KeyCase {
  const char* name;
  SDL_Keycode sym;
  Uint16 mod;
  Uint8 repeat;
  KeyAction action;
};

class WindowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeys, OnlyCtrlQQuitsAndF11AndEscapeWorkTheFullScreen) {
  SDL_KeyboardEvent key{};
  key.keysym.sym = GetParam().sym;
  key.keysym.mod = GetParam().mod;
  key.repeat = GetParam().repeat;
  EXPECT_EQ(key_action(key), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeys,
    ::testing::Values(KeyCase{"ctrl_q", SDLK_q, KMOD_LCTRL, 0, KeyAction::kQuit},
                      KeyCase{"right_ctrl_q", SDLK_q, KMOD_RCTRL, 0, KeyAction::kQuit},
                      KeyCase{"q", SDLK_q, KMOD_NONE, 0, KeyAction::kNone},
                      KeyCase{"ctrl_shift_q", SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, 0, KeyAction::kNone},
                      KeyCase{"escape", SDLK_ESCAPE, KMOD_NONE, 0, KeyAction::kLeaveFullscreen},
                      KeyCase{"f11", SDLK_F11, KMOD_NONE, 0, KeyAction::kToggleFullscreen},
                      KeyCase{"f11_held", SDLK_F11, KMOD_NONE, 1, KeyAction::kNone},
                      KeyCase{"alt_f4", SDLK_F4, KMOD_LALT, 0, KeyAction::kNone},
                      KeyCase{"space", SDLK_SPACE, KMOD_NONE, 0, KeyAction::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Screensaver, HeldOffOnlyWhileASongPlaysAndOnlyIfTheAppKeepsAwake) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // SDL offers its dummy driver only when asked by name here
  ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
  SdlDevice device(DeviceInfo{}, {800, 600});
  device.song_playing(true);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());  // the app has not asked
  device.keep_awake();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());  // no song yet
  device.song_playing(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  device.song_playing(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  device.song_playing(true);
  device.allow_sleep();  // the app lets the screen sleep while a sound still plays
  device.song_playing(true);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  SDL_VideoQuit();
}

TEST(AssetRoot, VariableThenBuildTreeThenInstallPrefix) {
  test::ScratchDir scratch;
  const auto prefix = scratch.path() / "prefix";
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share/lullabo");
  ::unsetenv(kAssetsVariable);
  EXPECT_EQ(find_asset_root(prefix / "bin"), prefix / "share/lullabo");
  std::filesystem::create_directories(prefix / "bin/assets");
  EXPECT_EQ(find_asset_root(prefix / "bin"), prefix / "bin/assets");
  ::setenv(kAssetsVariable, "/elsewhere", 1);
  EXPECT_EQ(find_asset_root(prefix / "bin"), "/elsewhere");
  ::unsetenv(kAssetsVariable);
}

TEST(AssetRoot, ProgramFolderFromItsNameOrThePath) {
  test::ScratchDir scratch;
  const auto bin = scratch.path() / "bin";
  std::filesystem::create_directories(bin);
  scratch.write("bin/lullabo", "#!/bin/sh\n");
  std::filesystem::permissions(bin / "lullabo", std::filesystem::perms::owner_all);
  scratch.write("other/lullabo", "not executable");
  EXPECT_EQ(program_dir((bin / "lullabo").string(), nullptr), bin);
  const std::string path = "/nonexistent::" + (scratch.path() / "other").string() + ":" + bin.string();
  EXPECT_EQ(program_dir("lullabo", path.c_str()), bin);
  EXPECT_EQ(program_dir("lullabo", "/nonexistent"), std::filesystem::current_path());
}

}  // namespace
}  // namespace lullabo
