// Loading a 50-symbol scene file: parsing it (with its SVG files) and
// rasterising every art symbol once into a texture, as its first frame does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/content/scene_file.h"
#include "platform/content/svg_art.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {
namespace {

// Each clip takes kArtSymbols / kClipSymbols = 4 arts of its own, so the first count must stay a
// multiple of the second for every art to be placed.
constexpr int kArtSymbols = 40;
constexpr int kClipSymbols = 10;  // 50 symbols in all
constexpr int kFrames = 24;

namespace fs = std::filesystem;

// Character-like art: a body, a head, eyes and a gradient, about 200x200 units.
std::string character_svg(int i) {
  // Steps of 9 degrees give the 40 arts hues from 0 to 351, all different.
  const std::string hue = std::to_string(i * 9);
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 200'><defs><radialGradient id='g'><stop "
         "offset='0.5' stop-color='hsl(" +
         hue + ",60%,65%)'/><stop offset='1' stop-color='hsl(" + hue +
         ",60%,45%)'/></radialGradient></defs><path d='M40 190 Q20 110 100 100 Q180 110 160 190 Z' fill='url(#g)' "
         "stroke='#442' stroke-width='4'/><circle cx='100' cy='70' r='50' fill='url(#g)' stroke='#442' "
         "stroke-width='4'/><circle cx='82' cy='62' r='7' fill='#222'/><circle cx='118' cy='62' r='7' "
         "fill='#222'/><path d='M80 88 Q100 104 120 88' fill='none' stroke='#222' stroke-width='5' "
         "stroke-linecap='round'/></svg>";
}

// Writes the scene file and its SVG files into a new temporary directory and returns it; the
// caller removes it. The random suffix keeps runs from sharing a directory.
fs::path write_scene() {
  const fs::path dir = fs::temp_directory_path() / ("lullabo-load-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir / "art");
  std::string symbols;
  for (int i = 0; i < kArtSymbols; ++i) {
    const std::string id = std::string("a") + std::to_string(i);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(dir / "art" / (id + ".svg")) << character_svg(i);
    // The comma can always follow, because the clip symbols come after the last art. The clips put
    // theirs in front instead, as nothing follows them.
    symbols += "\"" + id + "\": {\"svg\": \"art/" + id + ".svg\", \"origin\": \"center\"},";
  }
  for (int c = 0; c < kClipSymbols; ++c) {
    std::string children;
    for (int k = 0; k < kArtSymbols / kClipSymbols; ++k) {
      // Clip 2 with k = 3 places art a11, which slides from x = 180 to x = 220 while it turns 20
      // degrees.
      const int a = c * (kArtSymbols / kClipSymbols) + k;
      children += std::string(k ? "," : "") + "{\"symbol\": \"a" + std::to_string(a) + "\", \"name\": \"part" +
                  std::to_string(k) + "\", \"keys\": [{\"frame\": 1, \"x\": " + std::to_string(k * 60) +
                  ", \"rotation\": 0}, {\"frame\": " + std::to_string(kFrames) +
                  ", \"x\": " + std::to_string(k * 60 + 40) + ", \"rotation\": 20}]}";
    }
    symbols += std::string(c ? "," : "") + "\"Clip" + std::to_string(c) +
               "\": {\"frames\": " + std::to_string(kFrames) + ", \"children\": [" + children + "]}";
  }
  std::ofstream(dir / "bench.scene.json") << "{\"lullabo-scene\": 1, \"symbols\": {" << symbols << "}}";
  return dir;
}

// Each iteration reads the scene from disk anew and turns its arts into textures; freeing the
// result is timed too. Nothing is drawn, so the small target only supplies a renderer.
void BM_LoadScene50(benchmark::State& state) {
  const fs::path dir = write_scene();
  const SceneFileReader reader(dir.string());
  auto target = Offscreen::create({64, 64});
  int symbols = 0;
  for (auto _ : state) {
    const SceneFileResult r = reader.read("bench.scene.json");
    if (!r.file) {
      state.SkipWithError(r.error.c_str());
      // The loop has to be left after SkipWithError; the directory is still removed below.
      break;
    }
    symbols = int(r.file->symbols.all().size());
    for (const auto& [name, symbol] : r.file->symbols.all()) {
      const auto* art = dynamic_cast<const ArtSymbol*>(symbol.get());
      // Clip symbols have no image of their own.
      if (!art) continue;
      const RgbaImage img = static_cast<const SvgArt&>(*art->art()).rasterise(1.0);
      // Destroyed at once, so textures do not pile up over the iterations.
      SDL_DestroyTexture(
          texture_from_premultiplied(target->renderer(), img.width, img.height, img.stride, img.pixels.data()));
    }
  }
  state.counters["symbols"] = symbols;
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadScene50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lullabo
