// Ticks per second of a busy screen: 300 playing clips four levels deep, each
// with a keyframed drawing, and 20 per-frame listeners reading frames.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "platform/clip.h"
#include "platform/stage.h"
#include "platform/symbol.h"

namespace lullabo {
namespace {

// The first level sits on the stage root and each later one is spread over the clips of the level
// before it.
constexpr std::array kClipsPerLevel = {4, 16, 64, 216};  // 300 in all
constexpr int kListeners = 20;
constexpr int kFrames = 24;

// One symbol serves all the clips: its dot moves from x = 0 to 50 and turns from 0 to 90 degrees
// between frame 1 and frame 24.
std::shared_ptr<const ClipSymbol> walking_clip() {
  auto art = std::make_shared<ArtSymbol>("dot", std::make_shared<Art>(Rect::from(0, 0, 20, 20)));
  Placement p;
  p.name = "dot";
  p.symbol = art;
  p.spans.push_back({1, kFrames, {{1, {.x = 0, .rotation = 0}, true}, {kFrames, {.x = 50, .rotation = 90}, true}}});
  return std::make_shared<const ClipSymbol>("walker", kFrames, std::vector<Placement>{p});
}

void BM_TickBusyScreen(benchmark::State& state) {
  VirtualClock clock;
  EventLoop loop(clock);
  Stage stage(loop, 1920, 1080);
  const auto symbol = walking_clip();

  // The single null parent stands for the stage root. The raw pointers stay valid because the
  // display tree owns the clips.
  std::vector<Clip*> previous{nullptr};
  std::vector<Clip*> all;
  for (int count : kClipsPerLevel) {
    std::vector<Clip*> level;
    for (int i = 0; i < count; ++i) {
      auto c = std::static_pointer_cast<Clip>(symbol->instantiate());
      c->goto_and_play(1 + i % kFrames);
      // Deals children out in turn: 16 clips over 4 parents make 4 each; 216 over 64 give the
      // first 24 parents 4 and the others 3.
      Clip* parent = previous[i % previous.size()];
      if (parent) parent->add_child(c);
      else stage.root().add_child(c);
      level.push_back(c.get());
      all.push_back(c.get());
    }
    previous = level;
  }
  long sum = 0;
  // Steps of 15 spread the 20 listeners over clips 0 to 285, across the levels.
  for (int i = 0; i < kListeners; ++i) stage.on_frame([&, i] { sum += all[(i * 15) % all.size()]->current_frame(); });

  for (auto _ : state) stage.tick();
  // Keeps the compiler from dropping the listeners' reads as unused.
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
  state.counters["clips"] = double(all.size());
}
BENCHMARK(BM_TickBusyScreen);

}  // namespace
}  // namespace lullabo
