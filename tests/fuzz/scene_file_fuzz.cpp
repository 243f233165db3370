// Feeds arbitrary bytes to the whole path of a scene file: the parser must
// report a fault or deliver a library whose root can be instantiated, and
// that root is then drawn, a few frames on, by the CPU painter (a window
// without a GPU) and by SDL's software renderer (headless shots). Nothing may
// crash, hang or read out of bounds.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/sdl/cpu_painter.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_painter.h"

namespace {

using namespace lullabo;

constexpr Size kScreen{160, 120};  // small: the fuzzer runs many inputs a second
constexpr int kFramesDrawn = 3;

// The root fitted to the screen as a scene's layout puts it, or left where it
// stands if its box is no use.
void fit(Clip& root) {
  const Rect b = root.bounds_in(nullptr);
  if (b.empty || !(b.width > 0) || !(b.height > 0) || !std::isfinite(b.width) || !std::isfinite(b.height)) return;
  const double k = std::max(kScreen.width / b.width, kScreen.height / b.height);
  if (!std::isfinite(k) || k <= 0) return;
  root.set_scale_x(k), root.set_scale_y(k);
  root.set_position((kScreen.width - b.width * k) / 2 - b.x * k, (kScreen.height - b.height * k) / 2 - b.y * k);
}

struct Painters {
  std::unique_ptr<Offscreen> target = Offscreen::create(kScreen);
  SdlPainter sdl{target->renderer()};
  CpuPainter pixman;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t(kScreen.width) * kScreen.height);
  Painters() { pixman.set_screen(pixels.data(), kScreen.width, kScreen.height, kScreen.width * 4); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SceneFileReader reader(LULLABO_FUZZ_DIR "/scene_corpus_files");
  static Painters painters;
  const auto result = reader.parse("fuzz.scene.json", std::string(reinterpret_cast<const char*>(data), size));
  if (!result.file || !result.file->root) return 0;
  auto clip = std::static_pointer_cast<Clip>(result.file->root->instantiate());
  for (int f = 1; f <= std::min(clip->total_frames(), 50); ++f) clip->goto_and_stop(f);
  clip->goto_and_play(1);
  fit(*clip);
  auto stage = std::make_shared<Sprite>();
  stage->add_child(clip);
  // Fresh canvases: what one input left in a cache is no other's business.
  SdlCanvas cpu(painters.pixman), shot(painters.sdl);
  std::uint64_t tick = 1;
  for (int i = 0; i < kFramesDrawn; ++i) {
    stage->advance(tick++);
    cpu.draw(*stage, 1);
    shot.draw(*stage);
    SDL_RenderFlush(painters.target->renderer());
  }
  return 0;
}
