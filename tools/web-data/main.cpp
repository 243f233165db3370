// lullabo-web-data ASSETS OUT: what the browser build needs of the assets
// that only the desktop's libraries can read. OUT/hit-images.bin holds every
// SVG's hit data (see hit_table.h); OUT/sound-lengths.tsv a line per MP3 file:
// its path under ASSETS, the milliseconds its frames play, and those its
// header promises ("-" without one).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "platform/content/hit_table.h"
#include "platform/content/svg_art.h"
#include "platform/host/mp3_length.h"

namespace fs = std::filesystem;
using namespace lullabo;

namespace {

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Leaves a file that already holds `bytes` alone, so that what is built from it is not built again.
bool write_file(const fs::path& p, const std::string& bytes) {
  if (fs::exists(p) && read_file(p) == bytes) return true;
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
  return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " ASSETS OUT" << std::endl;
    return 2;
  }
  const fs::path assets = argv[1], out = argv[2];
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(assets))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  HitTable hits;
  std::string lengths;
  int faults = 0;
  for (const fs::path& f : files) {
    const std::string rel = f.lexically_relative(assets).generic_string();
    if (f.extension() == ".svg") {
      const std::string text = read_file(f);
      std::string error;
      const auto art = SvgArt::parse(text, {}, &error);
      if (!art) {
        std::cerr << rel << ": " << error << std::endl;
        ++faults;
        continue;
      }
      hits.add(svg_text_hash(text), art->hit_data());
    } else if (f.extension() == ".mp3") {
      std::string error;
      const auto length = read_mp3_length(f.string(), &error);
      if (!length) continue;  // the app says so when it loads the file
      char line[64];
      std::snprintf(line, sizeof line, "\t%.3f\t", length->ms);
      lengths += rel + line;
      if (length->header_ms) {
        std::snprintf(line, sizeof line, "%.3f", *length->header_ms);
        lengths += line;
      } else {
        lengths += "-";
      }
      lengths += "\n";
    }
  }
  fs::create_directories(out);
  if (!write_file(out / "hit-images.bin", hits.serialise()) || !write_file(out / "sound-lengths.tsv", lengths)) {
    std::cerr << argv[0] << ": cannot write into " << out.string() << std::endl;
    return 1;
  }
  return faults ? 1 : 0;
}
