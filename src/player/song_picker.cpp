/*
 * Slides a tab and its song panel in from the top edge and out again, takes the pause and home
 * buttons along, and hands a tap on a panel entry to the callback given at construction. A show or
 * a hide first turns the tab's action off, then starts one set of motions, whose end handler gives
 * the tab its next action and, after a show, arms the timer that hides the panel. A set counts as
 * running while scrollTween has entries, and the tab and the timer both check that before they
 * act. song_ended, picked and lay_out_at_binding break off or settle this cycle around a change of
 * song.
 */
#include "player/song_picker.h"

#include "platform/debug.h"
#include "player/player_app.h"
#include "screen/layout.h"
#include "screen/song_list.h"
#include "screen/stacking.h"

namespace lullabo {

SongPicker::SongPicker(PlayerApp& app, std::function<DisplayObject*()> pause_button,
                       std::function<DisplayObject*()> home_button, std::function<void(const TapEvent&)> pick)
    : app_(app), pause_button_(std::move(pause_button)), home_button_(std::move(home_button)), pick_(std::move(pick)) {
  animalScroll = add_on_top(app_.platform(), "AnimalScroll");
  scale_to_width(*animalScroll, kTabWidth, app_.size());
  animals = add_on_top(app_.platform(), "Animals");
  scale_to_width(*animals, kPanelWidth, app_.size());
  animalScroll->set_x(app_.size().width / 2);
  animals->set_x(app_.size().width / 2);
  // shown() reads the heights of both objects, so they must be scaled before this point.
  animalScroll->set_y(shown().tab);
  animals->set_y(shown().panel);
  animalScroll->on_tap("animalScroll", lifetime_.guard([this](const TapEvent&) {
    if (moving()) return;
    if (tab_action_ == TabAction::kShow) showAnimalPanel();
    else if (tab_action_ == TabAction::kHide) hideAnimalPanel();
  }));
  tab_action_ = TabAction::kHide;
  Container* panel = animals->as_container();
  for (const char* key : kSongList) {
    DisplayObject* entry = panel ? panel->child_by_name(key) : nullptr;
    // An empty panel stands in for a missing symbol, which has been reported.
    if (!entry && panel && panel->num_children() > 0) debug_line(std::string("Animals has no entry named ") + key);
    // A missing entry is kept as null, so that an index here equals the song's index in kSongList;
    // mark relies on that.
    animalArr.push_back(entry);
  }
  set_entries_active(true);
  arm_auto_hide(kHideAfterMs);
}

SongPicker::~SongPicker() { leave(); }

// With m for the margin, a tab 100 high, a panel 400, a button 80 and a screen 1000 give tab 75,
// panel 200 - 30 = 170, pause m + 115 and home m + 75 when shown, and 0, -200, m + 40 and m when
// hidden. Both buttons thus drop by the same 75 as the tab.
SongPicker::Layout SongPicker::layout(bool shown, double th, double ph, double bh, double screen_height) {
  constexpr double m = kCornerMargin;
  if (!shown) return {0, -ph / 2, m + bh / 2, m};
  return {kTabDrop * th, ph / 2 - kPanelLift * screen_height, m + bh / 2 + kTabDrop * th, m + kTabDrop * th};
}

SongPicker::Layout SongPicker::shown() const {
  const DisplayObject* pause = pause_button_();
  return layout(true, animalScroll->height(), animals->height(), pause ? pause->height() : 0, app_.size().height);
}

SongPicker::Layout SongPicker::hidden() const {
  const DisplayObject* pause = pause_button_();
  return layout(false, animalScroll->height(), animals->height(), pause ? pause->height() : 0, app_.size().height);
}

void SongPicker::place(const Layout& l) {
  animalScroll->set_y(l.tab);
  animals->set_y(l.panel);
  if (DisplayObject* p = pause_button_()) p->set_y(l.pause);
  if (DisplayObject* h = home_button_()) h->set_y(l.home);
}

void SongPicker::set_entries_active(bool active) {
  entries_active_ = active;
  for (DisplayObject* entry : animalArr) {
    if (!entry) continue;
    if (active) entry->on_tap("nextAnimSongs", [this](const TapEvent& e) { pick_(e); });
    else entry->off_tap("nextAnimSongs");
  }
}

// An absent button adds no motion, so the set's last entry, which carries the end handler, can
// belong to a different control from one call to the next.
void SongPicker::move(const Layout& from, const Layout& to, void (SongPicker::*at_end)()) {
  Stage& stage = app_.platform().stage;
  auto motion = [&](DisplayObject* o, double a, double b) {
    if (o) scrollTween.push_back(stage.start_motion(o->shared_from_this(), Property::kY, a, b, kMotionSeconds));
  };
  motion(animalScroll.get(), from.tab, to.tab);
  motion(animals.get(), from.panel, to.panel);
  motion(pause_button_(), from.pause, to.pause);
  motion(home_button_(), from.home, to.home);
  // The four motions end on the same tick; the last one to move ends the set.
  scrollTween.back()->on_finish(lifetime_.guard([this, at_end] {
    // The set is emptied first, so that moving() is already false when the end handler runs.
    scrollTween.clear();
    (this->*at_end)();
  }));
}

void SongPicker::stop_motion() {
  for (const auto& m : scrollTween) m->stop();
  scrollTween.clear();
}

void SongPicker::showAnimalPanel() { showingPanel(); }

void SongPicker::showingPanel() {
  tab_action_ = TabAction::kNone;
  // The panel must be visible before it slides in; hideFinishTween turns it invisible only once it
  // has slid out.
  animals->set_visible(true);
  motion_shows_ = true;
  move(hidden(), shown(), &SongPicker::showFinishTween);
}

void SongPicker::showFinishTween() {
  arm_auto_hide(kHideAfterMs);
  set_entries_active(true);
  tab_action_ = TabAction::kHide;
}

void SongPicker::hideAnimalPanel() {
  cancel_auto_hide();
  hidingPanel();
}

void SongPicker::hidingPanel() {
  tab_action_ = TabAction::kNone;
  set_entries_active(false);
  motion_shows_ = false;
  move(shown(), hidden(), &SongPicker::hideFinishTween);
}

void SongPicker::hideFinishTween() {
  debug_line("Hide Panel");
  tab_action_ = TabAction::kShow;
  animals->set_visible(false);
}

// This runs when the timer fires, so the spent id is dropped first. A panel in motion is left
// alone: if it is being shown, showFinishTween arms a new timer at the end.
void SongPicker::hidePanel() {
  takingTime = {};
  if (panel_visible() && !moving()) hidingPanel();
}

void SongPicker::arm_auto_hide(double ms) {
  cancel_auto_hide();
  takingTime = app_.platform().loop.after_ms(ms, lifetime_.guard([this] { hidePanel(); }));
}

void SongPicker::cancel_auto_hide() { app_.platform().loop.cancel(takingTime); }

void SongPicker::song_ended() {
  tab_action_ = TabAction::kNone;
  set_entries_active(false);
  cancel_auto_hide();
  stop_motion();
  // Only hideFinishTween makes the panel invisible, so one stopped half way through hiding still
  // counts as visible and gets a new timer.
  if (panel_visible()) arm_auto_hide(kHideAfterMs);
}

void SongPicker::picked() {
  cancel_auto_hide();
  set_entries_active(false);
  stop_motion();
}

void SongPicker::lay_out_at_binding() {
  if (moving()) {
    // The running set was started with the home button of that moment. One bound since then is not
    // part of it and goes straight to where the motion ends.
    if (DisplayObject* h = home_button_()) h->set_y(motion_shows_ ? shown().home : hidden().home);
    return;
  }
  if (panel_visible()) {
    place(shown());
    tab_action_ = TabAction::kHide;
  } else {
    if (DisplayObject* h = home_button_()) h->set_y(hidden().home);
    tab_action_ = TabAction::kShow;
  }
}

void SongPicker::mark(int bound_index) {
  // An index outside the list, such as -1, hides each cover that is found.
  for (int j = 0; j < int(animalArr.size()); ++j) {
    Container* entry = animalArr[j] ? animalArr[j]->as_container() : nullptr;
    if (DisplayObject* cover = entry ? entry->child_by_name("highlightCover") : nullptr)
      cover->set_visible(j == bound_index);
  }
}

void SongPicker::leave() {
  cancel_auto_hide();
  stop_motion();
  take_off(animals);
  take_off(animalScroll);
}

}  // namespace lullabo
