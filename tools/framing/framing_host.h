// The framing check on a headless host on the virtual clock: an animal's
// controller on a scene file, at the screen sizes the app is composed for.
#pragma once

#include <string>
#include <vector>

#include "platform/host/host.h"
#include "scenes/framing.h"

namespace lullabo {

struct FramingAspect {
  const char* name;
  Size screen;
};
inline constexpr FramingAspect kFramingAspects[] = {
    {"4:3", {1024, 768}}, {"16:10", {1280, 800}}, {"16:9", {1920, 1080}}, {"19.5:9", {2340, 1080}}};

struct FramingRun {
  std::string error;  // the scene file did not load, or the key has no controller
  std::vector<FramingVerdict> verdicts;
};

// `assets` holds the songs, lyric scripts and the screens' library.
FramingRun run_framing(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets);

}  // namespace lullabo
