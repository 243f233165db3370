// Small timelines and art built in the test, with a stage on the virtual clock.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/event_loop.h"
#include "platform/stage.h"
#include "platform/symbol.h"

namespace lullabo::test {

// A folder that lives as long as the object.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("lullabo-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string write(const std::string& name, const std::string& bytes) const {
    const auto p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

 private:
  std::filesystem::path path_;
};

// Art that covers its rectangle except for an optional hole.
class BoxArt final : public Art {
 public:
  explicit BoxArt(Rect r, Rect hole = {}) : Art(r), hole_(hole) {}
  bool covers(Point p) const override { return bounds().contains(p) && !hole_.contains(p); }

 private:
  Rect hole_;
};

inline SymbolPtr box(double w, double h, const std::string& name = "box") {
  return std::make_shared<ArtSymbol>(name, std::make_shared<BoxArt>(Rect::from(0, 0, w, h)));
}

// A placement present on frames [first, last] at a fixed pose.
inline Placement place(std::string name, SymbolPtr symbol, int first, int last, Pose pose = {}) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.spans.push_back({first, last, {{first, pose, true}}});
  return p;
}

inline std::shared_ptr<const ClipSymbol> clip_symbol(int frames, std::vector<Placement> placements = {},
                                                     std::string name = "clip") {
  return std::make_shared<const ClipSymbol>(std::move(name), frames, std::move(placements));
}

// A plain clip of `frames` frames with a 10x10 box on all of them.
inline std::shared_ptr<const ClipSymbol> boxed_clip(int frames, double w = 10, double h = 10) {
  return clip_symbol(frames, {place("", box(w, h), 1, frames)});
}

inline std::shared_ptr<Clip> make_clip(std::shared_ptr<const ClipSymbol> symbol) {
  return std::static_pointer_cast<Clip>(symbol->instantiate());
}

struct StageFixture {
  VirtualClock clock;
  EventLoop loop{clock};
  Stage stage{loop, 1024, 768};

  // Runs the loop on the virtual clock for `ms` milliseconds.
  void run_ms(double ms) { loop.advance_ms(clock, ms); }
  // Runs exactly n scheduled ticks (at 24 fps).
  void run_ticks(int n) {
    const auto target = stage.tick_count() + n;
    while (stage.tick_count() < target) {
      auto due = loop.next_due();
      if (!due) return;
      loop.advance(clock, *due - clock.now());
    }
  }
  void tap(Point p) {
    stage.press(p);
    stage.release(p);
  }
};

}  // namespace lullabo::test
