// lullabo-framing FILE KEY [--size WxH] [--assets DIR]
// Says, for every tappable child of an animal's scene file, how much of it
// lies on the screen and whether the lyric line covers its centre, at 4:3,
// 16:10, 16:9 and 19.5:9 (or at one size). Exit status 1 when any fails.
#include <cstdio>
#include <iostream>
#include <string>

#include "framing_host.h"

using namespace lullabo;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: lullabo-framing FILE KEY [--size WxH] [--assets DIR]\n";
    return 2;
  }
  std::vector<FramingAspect> aspects(std::begin(kFramingAspects), std::end(kFramingAspects));
  std::string assets = LULLABO_ASSET_DIR;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    int w = 0, h = 0;
    if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &w, &h) == 2) aspects = {{argv[i + 1], {w, h}}};
    else if (flag == "--assets") assets = value;
  }
  bool failed = false;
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
