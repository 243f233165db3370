// lullabo-idle-life [--size WxH] [--shots DIR] [KEY...]
// How alive each scene looks while nobody taps: every animal's three scenes
// (or those of the keys named) as the app shows them at one screen size
// (1920x1080 unless told), followed from a few seconds after each scene comes,
// when its hint arrows are gone, for two seconds. Prints per scene the share
// of the screen whose colour changes on some frame of those two seconds. With
// --shots, also writes the first frame of each as DIR/KEY-N.png and what
// moved, in white, as DIR/KEY-N-moves.png. The lyric
// line and the controls are left out: it is the scene's own life.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/home_screen.h"
#include "framing_host.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"

using namespace lullabo;

namespace {

constexpr int kSettleTicks = 24 * 5;  // the arrows (3.5 s) are gone
constexpr int kWatchTicks = 24 * 2;
constexpr int kMinStep = 8;  // of 255 in some channel: a change one can see

struct Frame {
  CpuOffscreen target;
  SdlCanvas canvas{target.painter()};
  std::vector<std::uint32_t>& pixels = target.pixels();

  explicit Frame(Size s) : target(s) {}
  void draw(const DisplayObject& root) {
    target.painter().clear({0, 0, 0, 255});
    canvas.draw(root);
  }
  std::string save(const std::string& file) { return target.save_png(file); }
};

bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > kMinStep) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Size screen{1920, 1080};
  std::string shots;
  std::vector<std::string> keys;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--size" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &screen.width, &screen.height);
    else if (a == "--shots" && i + 1 < argc) shots = argv[++i];
    else keys.push_back(a);
  }
  if (keys.empty()) keys.assign(kSongList.begin(), kSongList.end());
  if (!shots.empty()) std::filesystem::create_directories(shots);
  Frame frame(screen);
  int failed = 0;
  for (const std::string& key : keys) {
    const std::string file = std::string(LULLABO_ASSET_DIR) + "/" + key + ".scene.json";
    SceneHost host(key, file, screen, LULLABO_ASSET_DIR);
    if (!host.error().empty()) {
      std::cout << key << ": " << host.error() << '\n';
      ++failed;
      continue;
    }
    for (int n = 1; n <= 3; ++n) {
      if (!host.reach_scene(n)) {
        std::cout << key << " scene " << n << ": never shows\n";
        ++failed;
        break;
      }
      for (int i = 0; i < kSettleTicks && host.controller().scene() == n; ++i) host.tick();
      std::vector<std::uint32_t> first;
      std::vector<bool> changed(frame.pixels.size());
      for (int t = 0; t <= kWatchTicks; ++t) {
        frame.draw(*host.root());
        if (t == 0) {
          first = frame.pixels;
          if (!shots.empty()) frame.save(shots + "/" + key + "-" + std::to_string(n) + ".png");
        } else {
          for (std::size_t p = 0; p < first.size(); ++p)
            if (!changed[p] && differs(first[p], frame.pixels[p])) changed[p] = true;
        }
        host.tick();
      }
      const double share = double(std::count(changed.begin(), changed.end(), true)) / double(changed.size());
      if (!shots.empty()) {
        // what moved, in white over the first frame darkened
        for (std::size_t p = 0; p < first.size(); ++p)
          frame.pixels[p] = changed[p] ? 0xFFFFFFu : (first[p] >> 2) & 0x3F3F3Fu;
        frame.save(shots + "/" + key + "-" + std::to_string(n) + "-moves.png");
      }
      std::printf("%s scene %d: %.2f%%\n", key.c_str(), n, share * 100);
    }
  }
  return failed ? 1 : 0;
}
