// The golden check of the scripted runs (tests/scripts/golden_check.cmake)
// on a run folder made here: values stored, matched, and a changed pixel or
// line found, with the diff image that shows it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/fixtures.h"

namespace lullabo {
namespace {

namespace fs = std::filesystem;

// What one run of the check gave: its exit status, or -1 if it did not exit by itself, and
// everything it printed, errors included.
struct Checked {
  int status;
  std::string output;
};

// Googletest builds a new fixture for each test, so the tests share neither runs nor stored
// values. The usual order is make_run(), store_values(), then make_run() with a change and
// check().
class GoldenCheckTest : public ::testing::Test {
 protected:
  // Declared first because the three paths below are built from it, and members are initialised in
  // the order of their declaration.
  test::ScratchDir dir;
  fs::path out = dir.path() / "run";
  fs::path golden_dir = dir.path() / "golden";
  fs::path store = dir.path() / "golden.txt";

  // A run as run_script.cmake leaves it: a fresh folder with its debug lines and shots.
  void make_run(const std::string& debug, int changed_x = -1, int changed_y = -1, bool extra_shot = false) {
    // Clears what an earlier check left in the run folder, such as a diff image. The kept shots
    // lie in golden_dir, outside it, and survive.
    fs::remove_all(out);
    fs::create_directories(out);
    // The stream is a temporary, so the file is flushed and closed by the end of this line, before
    // a check can read it.
    std::ofstream(out / "debug.txt", std::ios::binary) << debug;
    // RGBA32 names a byte order, so p[0] to p[3] below are red, green, blue and alpha on any
    // machine.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        // The largest values are 63 * 4 = 252 and 47 * 5 = 235, so nothing wraps and no two pixels
        // share a colour.
        p[0] = Uint8(x * 4), p[1] = Uint8(y * 5), p[2] = 90, p[3] = 255;
        if (x == changed_x && y == changed_y) p[2] = 91;  // one pixel, one step of blue
      }
    ASSERT_EQ(IMG_SavePNG(s, (out / "shot.png").c_str()), 0);
    if (extra_shot) ASSERT_EQ(IMG_SavePNG(s, (out / "extra.png").c_str()), 0);
    SDL_FreeSurface(s);
  }

  // Runs the CMake script through the shell and waits for it. The variable set in front of the
  // command holds for that one command, so a refresh does not leak into later checks.
  Checked check(bool refresh = false) {
    const std::string command = std::string(refresh ? "LULLABO_GOLDEN=refresh " : "") + "'" + LULLABO_CMAKE +
                                "' -DNAME=Script.Tiny -DOUT=" + out.string() + " -DGOLDEN=" + store.string() +
                                " -DGOLDEN_TOOL=" + LULLABO_BINARY_DIR +
                                "/lullabo-golden -DGOLDEN_DIR=" + golden_dir.string() + " -P " + LULLABO_SOURCE_DIR +
                                "/tests/scripts/golden_check.cmake 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads to the end of the output before pclose(), so the script cannot stall on a full pipe or
    // lose its reader.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  // Stores what the run gave, as tools/golden-refresh.sh does.
  void store_values() {
    // Needs a run made beforehand. The refreshing check writes the values under golden_dir/actual,
    // and copying them over the store makes them the ones later checks compare with.
    const Checked refreshed = check(true);
    ASSERT_EQ(refreshed.status, 0) << refreshed.output;
    fs::copy_file(golden_dir / "actual" / "Script.Tiny.txt", store, fs::copy_options::overwrite_existing);
  }

  std::string stored() const {
    std::ifstream in(store);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(GoldenCheckTest, StoredValuesMatchTheSameRunAndNothingStoredFails) {
  make_run("one\ntwo\n");
  // The store file does not exist yet, which has to count as a failure and not as a match.
  const Checked none = check();
  EXPECT_NE(none.status, 0);
  EXPECT_NE(none.output.find("stores nothing for Script.Tiny"), std::string::npos) << none.output;
  store_values();
  // The first literal is 30 characters long, so substr(30, 32) is the 32-character value that
  // follows it. Both values are taken from the store itself: this pins the layout, the line count
  // and the image size, not the values.
  EXPECT_EQ(stored(), "Script.Tiny debug.txt 2-lines " + stored().substr(30, 32) + "\nScript.Tiny shot.png 64x48 " +
                          stored().substr(stored().rfind(' ') + 1));
  make_run("one\ntwo\n");
  const Checked same = check();
  EXPECT_EQ(same.status, 0) << same.output;
}

TEST_F(GoldenCheckTest, OneChangedPixelFailsAndItsDiffImageMarksThatPixel) {
  make_run("one\ntwo\n");
  store_values();
  ASSERT_EQ(check().status, 0);  // a run that matches keeps its shot to diff against
  // Blue goes from 90 to 91 at (10, 20) and the transcript stays as it was, so the shot alone may
  // be reported.
  make_run("one\ntwo\n", 10, 20);
  const Checked changed = check();
  EXPECT_NE(changed.status, 0);
  const std::string diff_image = (out / "diff-shot.png").string();
  EXPECT_NE(changed.output.find("shot.png differs"), std::string::npos) << changed.output;
  EXPECT_NE(changed.output.find("diff image: " + diff_image + " (1 pixels differ, within 10,20 1x1)"),
            std::string::npos)
      << changed.output;
  EXPECT_EQ(changed.output.find("debug.txt differs"), std::string::npos) << changed.output;
  SDL_Surface* png = IMG_Load(diff_image.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  // The PNG may load in another pixel format; converting it fixes the byte order that pixel()
  // reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(10, 20), (std::array<int, 3>{255, 0, 255}));  // the changed pixel
  // The neighbours to the right and above, and one pixel far off: a mark that spilled over or was
  // shifted would colour one of them.
  for (auto [x, y] : {std::pair{11, 20}, std::pair{10, 19}, std::pair{60, 40}}) {
    const auto p = pixel(x, y);
    EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << "," << y;  // unchanged: grey
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  // The kept shot is still the stored one: the same change fails the same way.
  EXPECT_NE(check().output.find("1 pixels differ"), std::string::npos);
}

TEST_F(GoldenCheckTest, AChangedLineANewShotAndAMissingOneEachFail) {
  make_run("one\ntwo\n");
  store_values();
  ASSERT_EQ(check().status, 0);
  // Three lines where two are stored, and extra.png besides. shot.png has its stored pixels and
  // must not be reported.
  make_run("one\ntwo\nthree\n", -1, -1, true);
  const Checked changed = check();
  EXPECT_NE(changed.status, 0);
  EXPECT_NE(changed.output.find("debug.txt differs"), std::string::npos) << changed.output;
  EXPECT_NE(changed.output.find("+three"), std::string::npos) << changed.output;  // the transcripts' diff
  EXPECT_NE(changed.output.find("extra.png: new, nothing stored for it"), std::string::npos) << changed.output;
  EXPECT_EQ(changed.output.find("shot.png differs"), std::string::npos) << changed.output;
  // The folder is edited in place because make_run() would write shot.png again. With the extra
  // shot gone and the transcript back to two lines, the missing shot is the one difference left.
  fs::remove(out / "shot.png");
  fs::remove(out / "extra.png");
  std::ofstream(out / "debug.txt", std::ios::trunc) << "one\ntwo\n";
  const Checked missing = check();
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.output.find("shot.png: stored, but the run did not write it"), std::string::npos) << missing.output;
}

}  // namespace
}  // namespace lullabo
