// lullabo-scene-tree FILE: prints a scene file's clip tree, one line per clip
// instance: its dotted path from the root, its total frames, and "auto" when
// it plays by itself. A file that does not load: one line naming the file, the
// place and the fault, and exit status 1.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/content/scene_file.h"

namespace {

using lullabo::ClipSymbol;

void print_children(const ClipSymbol& clip, const std::string& prefix) {
  int unnamed = 0;
  for (const auto& p : clip.placements()) {
    const auto* child = dynamic_cast<const ClipSymbol*>(p.symbol.get());
    if (!child) continue;
    const std::string name = p.name.empty() ? "[" + p.symbol->name() + "#" + std::to_string(++unnamed) + "]" : p.name;
    const std::string path = prefix.empty() ? name : prefix + "." + name;
    std::cout << path << ' ' << child->total_frames() << (p.plays && child->total_frames() > 1 ? " auto" : "") << '\n';
    print_children(*child, path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lullabo-scene-tree FILE\n";
    return 2;
  }
  const std::filesystem::path file(argv[1]);
  lullabo::SceneFileReader reader(file.parent_path().empty() ? "." : file.parent_path().string());
  const auto result = reader.read(file.filename().string());
  if (!result.file) {
    std::cout << argv[1] << ": " << result.error.substr(result.error.find(':') + 2) << '\n';
    return 1;
  }
  if (result.file->root) {
    std::cout << result.file->root->name() << ' ' << result.file->root->total_frames() << '\n';
    print_children(*result.file->root, "");
  } else {
    for (const auto& [name, symbol] : result.file->symbols.all()) {
      if (const auto* clip = dynamic_cast<const ClipSymbol*>(symbol.get())) {
        std::cout << name << ' ' << clip->total_frames() << '\n';
        print_children(*clip, name);
      }
    }
  }
  return 0;
}
