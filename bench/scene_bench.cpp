// One frame of the real app's busiest content: each of an animal's three
// scenes, every clip playing, drawn at a common tablet size and at 1080p by
// SDL's software renderer (cpu 0: what shots draw, every whole quad) or by the
// CPU painter as a window without a GPU draws (cpu 1: only what shows and
// changed, the frame kept). A frame is a tick's advance plus the draw; the
// clock is 41.7 ms a frame at 24 fps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/content/scene_file.h"
#include "platform/sdl/cpu_painter.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_canvas.h"

namespace lullabo {
namespace {

void BM_SceneFrame(benchmark::State& state, const std::string& key) {
  const int scene = int(state.range(0));
  const Size screen{int(state.range(1)), int(state.range(2))};
  const SceneFileResult file = SceneFileReader(LULLABO_ASSET_DIR).read(key + ".scene.json");
  if (!file.file || !file.file->root) {
    state.SkipWithError(file.error.c_str());
    return;
  }
  auto root = std::static_pointer_cast<Clip>(file.file->root->instantiate());
  root->goto_and_stop(scene);
  // The scene covers the screen, centred, as the fill layout does (a scene
  // drawn about its centre as well as one drawn from its top-left corner).
  const Rect b = root->bounds_in(nullptr);
  const double k = std::max(screen.width / b.width, screen.height / b.height);
  root->set_scale_x(k), root->set_scale_y(k);
  root->set_position((screen.width - b.width * k) / 2 - b.x * k, (screen.height - b.height * k) / 2 - b.y * k);
  auto stage = std::make_shared<Sprite>();
  stage->add_child(root);

  const bool cpu = state.range(3) == 1;
  auto target = Offscreen::create(screen);
  SdlPainter sdl(target->renderer());
  CpuPainter pixman;
  std::vector<std::uint32_t> pixels(std::size_t(screen.width) * screen.height);
  pixman.set_screen(pixels.data(), screen.width, screen.height, screen.width * 4);
  SdlCanvas canvas(cpu ? static_cast<Painter&>(pixman) : sdl);
  const int kept = cpu ? 1 : 0;  // the CPU painter's screen keeps its frame
  std::uint64_t tick = 1;
  for (int warm = 0; warm < 48; ++warm) stage->advance(tick++), canvas.draw(*stage, kept);  // every texture made
  for (auto _ : state) {
    stage->advance(tick++);
    canvas.draw(*stage, kept);
    SDL_RenderFlush(target->renderer());
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["screens"] = canvas.stats().screens;  // the area the last frame covered
  state.counters["redrawn"] = canvas.stats().redrawn;
}
void frames_of(benchmark::internal::Benchmark* b) {
  b->ArgNames({"scene", "w", "h", "cpu"})
      ->ArgsProduct({{1, 2, 3}, {1280}, {800}, {0, 1}})
      ->ArgsProduct({{1, 2, 3}, {1920}, {1080}, {0, 1}})
      ->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_SceneFrame, Gorilla, std::string("gorilla"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Sheep, std::string("sheep"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Elephant, std::string("elephant"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Moose, std::string("moose"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Kangaroo, std::string("kangaroo"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Ox, std::string("ox"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Wolf, std::string("wolf"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Pig, std::string("pig"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Squirrel, std::string("squirrel"))->Apply(frames_of);
BENCHMARK_CAPTURE(BM_SceneFrame, Zebra, std::string("zebra"))->Apply(frames_of);

}  // namespace
}  // namespace lullabo
