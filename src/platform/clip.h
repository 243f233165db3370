// A timeline clip. Frames are numbered from 1. A playing clip moves one frame
// on at every tick, from its last frame on to frame 1; jumps take effect at once.
// A child that stays on the timeline from one frame to the next keeps its
// identity and state; one that appears is made afresh.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display_object.h"

namespace lullabo {

class ClipSymbol;

class Clip final : public Container {
 public:
  // A clip of one empty frame, for timelines built in code.
  Clip();
  explicit Clip(std::shared_ptr<const ClipSymbol> symbol);

  const std::shared_ptr<const ClipSymbol>& symbol() const { return symbol_; }
  int current_frame() const { return frame_; }
  int total_frames() const;
  bool is_playing() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void goto_and_stop(int frame);
  void goto_and_play(int frame);

  void advance(std::uint64_t tick) override;

 protected:
  void on_child_removed(DisplayObject& child) override;

 private:
  void show_frame(int frame, std::uint64_t tick);
  int insertion_index(int slot) const;

  struct Slot {
    DisplayObject* instance = nullptr;
    int removed_span = -1;  // a span whose instance code took off: not made again until it ends
  };

  std::shared_ptr<const ClipSymbol> symbol_;
  std::vector<Slot> slots_;
  int frame_ = 1;
  bool playing_ = true;
  std::uint64_t born_tick_ = 0;  // a clip made during a tick's advance first moves at the next tick
};

}  // namespace lullabo
