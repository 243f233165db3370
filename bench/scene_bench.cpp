// One frame of the real app's busiest content: each of the gorilla's three
// scenes, every clip playing, drawn with the software renderer (the fallback
// when there is no GPU) at a common tablet size and at 1080p. A frame is a
// tick's advance plus the draw; the clock is 41.7 ms a frame at 24 fps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {
namespace {

// The size the gorilla's scenes are drawn at.
constexpr double kSceneWidth = 1200, kSceneHeight = 800;

void BM_GorillaSceneFrame(benchmark::State& state) {
  const int scene = int(state.range(0));
  const Size screen{int(state.range(1)), int(state.range(2))};
  const SceneFileResult file = SceneFileReader(LULLABO_ASSET_DIR).read("gorilla.scene.json");
  if (!file.file || !file.file->root) {
    state.SkipWithError(("gorilla.scene.json: " + file.error).c_str());
    return;
  }
  auto root = std::static_pointer_cast<Clip>(file.file->root->instantiate());
  root->goto_and_stop(scene);
  // The scene covers the screen, centred, as the fill layout does.
  const double k = std::max(screen.width / kSceneWidth, screen.height / kSceneHeight);
  root->set_scale_x(k), root->set_scale_y(k);
  root->set_position((screen.width - kSceneWidth * k) / 2, (screen.height - kSceneHeight * k) / 2);
  auto stage = std::make_shared<Sprite>();
  stage->add_child(root);

  auto target = Offscreen::create(screen);
  SdlCanvas canvas(target->renderer());
  std::uint64_t tick = 1;
  for (int warm = 0; warm < 48; ++warm) stage->advance(tick++), canvas.draw(*stage);  // every texture made
  for (auto _ : state) {
    stage->advance(tick++);
    canvas.draw(*stage);
    SDL_RenderFlush(target->renderer());
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GorillaSceneFrame)
    ->ArgNames({"scene", "w", "h"})
    ->ArgsProduct({{1, 2, 3}, {1280}, {800}})
    ->ArgsProduct({{1, 2, 3}, {1920}, {1080}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lullabo
