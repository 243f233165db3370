// Writes a stand-in scene file for an animal into a folder: three containers
// with a backdrop and named child clips, as JSON, with one tiny SVG.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lullabo::test {

// Builds one JSON string piece by piece for the whole scene and writes it beside the two SVGs it
// refers to. Each child becomes a clip symbol of its own holding the box, each container a
// one-frame symbol over the backdrop, and the root a three-frame clip. Names are pasted in
// unescaped, so they must hold no quotes or backslashes.
struct FileChild {
  std::string name;
  int frames;
};

inline void write_scene_file(const std::filesystem::path& dir, const std::string& key, const std::string containers[3],
                             const std::vector<FileChild> children[3]) {
  // This comes first because an ofstream makes no missing folders.
  std::filesystem::create_directories(dir / "art");
  std::ofstream(dir / "art/box.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#8FBF8F"/></svg>)";
  std::ofstream(dir / "art/backdrop.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1200 800"><rect width="1200" height="800" fill="#A8D8EA"/></svg>)";
  std::string j = R"({"lullabo-scene": 1, "root": ")" + key +
                  R"(", "symbols": {"box": {"svg": "art/box.svg"},)"
                  R"("backdrop": {"svg": "art/backdrop.svg"},)";
  std::string root_children;
  for (int n = 0; n < 3; ++n) {
    std::string kids = R"({"symbol": "backdrop"})";
    int x = 50;
    for (const FileChild& c : children[n]) {
      // The container's name in front keeps children of the same name in two scenes apart.
      const std::string sym = containers[n] + "_" + c.name;
      j += "\"" + sym + R"(": {"frames": )" + std::to_string(c.frames) + R"(, "children": [{"symbol": "box"}]},)";
      kids +=
          R"(, {"symbol": ")" + sym + R"(", "name": ")" + c.name + R"(", "x": )" + std::to_string(x) + R"(, "y": 300})";
      // Children stand in a row: x is 50, 160, 270 and so on.
      x += 110;
    }
    j += "\"" + containers[n] + R"(": {"frames": 1, "children": [)" + kids + "]},";
    if (n) root_children += ",";
    // Container n = 0 goes on root frame 1, n = 2 on frame 3.
    root_children += R"({"symbol": ")" + containers[n] + R"(", "name": ")" + containers[n] + R"(", "frames": )" +
                     std::to_string(n + 1) + "}";
  }
  j += "\"" + key + R"(": {"frames": 3, "children": [)" + root_children + "]}}}";
  std::ofstream(dir / (key + ".scene.json")) << j;
}

}  // namespace lullabo::test
