// lullabo-framing FILE KEY [--size WxH] [--assets DIR]
// Says, for every tappable child of an animal's scene file, how much of it
// lies on the screen and whether the lyric line covers its centre, at 4:3,
// 16:10, 16:9 and 19.5:9 (or at one size). Exit status 1 when any fails.
// With --walkers, how long each child that rules move is away from the screen.
#include <cstdio>
#include <iostream>
#include <string>

#include "framing_host.h"

using namespace lullabo;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: lullabo-framing FILE KEY [--size WxH] [--assets DIR] [--walkers]\n";
    return 2;
  }
  std::vector<FramingAspect> aspects(std::begin(kFramingAspects), std::end(kFramingAspects));
  std::string assets = LULLABO_ASSET_DIR;
  bool walkers = false;
  for (int i = 3; i < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--walkers") {
      walkers = true;
      --i;
      continue;
    }
    if (i + 1 >= argc) break;
    const std::string value = argv[i + 1];
    int w = 0, h = 0;
    if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &w, &h) == 2) aspects = {{argv[i + 1], {w, h}}};
    else if (flag == "--assets") assets = value;
  }
  bool failed = false;
  if (walkers) {
    for (const FramingAspect& a : aspects) {
      const WalkerRun run = run_walkers(argv[2], argv[1], a.screen, assets);
      if (!run.error.empty()) {
        std::cout << run.error << '\n';
        return 1;
      }
      for (const WalkerGap& g : run.gaps) std::cout << a.name << ' ' << g.text() << '\n';
    }
    return 0;
  }
  for (const FramingAspect& a : aspects) {
    const FramingRun run = run_framing(argv[2], argv[1], a.screen, assets);
    if (!run.error.empty()) {
      std::cout << run.error << '\n';
      return 1;
    }
    for (const FramingVerdict& v : run.verdicts) {
      std::cout << a.name << ' ' << v.text() << '\n';
      failed = failed || !v.ok();
    }
  }
  return failed ? 1 : 0;
}
