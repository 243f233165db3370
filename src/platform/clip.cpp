/*
 * Plays a symbol's placements as child objects. advance picks the next frame and show_frame makes
 * the children agree with it: each placement has a slot, whose child is taken off when its span
 * changes, made when one begins, and posed. A slot holds a plain pointer, so on_child_removed must
 * clear it when its child goes.
 */
#include "platform/clip.h"

#include <algorithm>

#include "platform/symbol.h"

namespace lullabo {
namespace {
const auto kEmptyTimeline = std::make_shared<const ClipSymbol>("", 1, std::vector<Placement>{});
}

Clip::Clip() : Clip(kEmptyTimeline) {}

Clip::Clip(std::shared_ptr<const ClipSymbol> symbol)
    : symbol_(std::move(symbol)), slots_(symbol_->placements().size()) {
  show_frame(1, 0);
}

int Clip::total_frames() const { return symbol_->total_frames(); }

void Clip::goto_and_stop(int frame) {
  playing_ = false;
  show_frame(frame, 0);
}

void Clip::goto_and_play(int frame) {
  playing_ = true;
  show_frame(frame, 0);
}

void Clip::advance(std::uint64_t tick) {
  // The clip steps before its children advance; a child clip made by this step carries the tick in
  // born_tick_, so it does not step until a later one.
  if (playing_ && born_tick_ != tick && total_frames() > 1) show_frame(frame_ == total_frames() ? 1 : frame_ + 1, tick);
  Container::advance(tick);
}

void Clip::show_frame(int frame, std::uint64_t tick) {
  frame_ = std::clamp(frame, 1, total_frames());
  const auto& placements = symbol_->placements();
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    Slot& slot = slots_[i];
    const int span = p.span_at(frame_);
    if (slot.instance && slot.instance->timeline_span() != span) {
      remove_child(slot.instance);  // clears the slot through on_child_removed
    }
    // Leaving the span forgets the removal, so the child is made again when the timeline comes
    // back to it. This also clears the mark left by the timeline's own removal just above.
    if (span != slot.removed_span) slot.removed_span = -1;
    if (span < 0 || slot.removed_span == span) continue;
    if (!slot.instance) {
      DisplayPtr made = p.symbol->instantiate();
      made->set_name(p.name);
      made->set_visible(p.visible);
      if (auto* clip = dynamic_cast<Clip*>(made.get())) {
        clip->playing_ = p.plays;
        clip->born_tick_ = tick;
      }
      insert_child(made, insertion_index(static_cast<int>(i)));
      made->set_timeline_place(static_cast<int>(i), span);
      slot.instance = made.get();
    }
    if (!slot.instance->pose_owned_by_code()) slot.instance->apply_pose(p.spans[span].pose_at(frame_));
  }
}

int Clip::insertion_index(int slot) const {
  // Timeline children keep their placement order; children added by code stay above them.
  int after = 0;
  // With slots 0 and 2 and then a child added by code, slot 1 goes in at index 1, and slot 3 at
  // index 2, below the code's child.
  for (int i = 0; i < num_children(); ++i) {
    const int s = child_at(i)->timeline_slot();
    if (s > slot) return i;
    if (s >= 0) after = i + 1;
  }
  return after;
}

void Clip::on_child_removed(DisplayObject& child) {
  const int s = child.timeline_slot();
  if (s < 0 || s >= static_cast<int>(slots_.size()) || slots_[s].instance != &child) return;
  // Taken off by code rather than by the timeline: stay away for the rest of the span.
  slots_[s].removed_span = child.timeline_span();
  slots_[s].instance = nullptr;
}

}  // namespace lullabo
