// The song picker: a panel of the ten songs that a tab pulls down from the
// top edge and pushes up again. The pause button and the bound song's home
// button move down and up with it. It hides itself after short delays, so it
// covers the scene only briefly.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display_object.h"
#include "platform/event_loop.h"
#include "platform/lifetime.h"
#include "platform/motion.h"

namespace lullabo {

class PlayerApp;

class SongPicker {
 public:
  static constexpr double kTabWidth = 1.1;  // of the screen width
  static constexpr double kPanelWidth = 0.98;
  static constexpr double kTabDrop = 0.75;    // of the tab's height: how far the panel pushes the buttons down
  static constexpr double kPanelLift = 0.03;  // of the screen height, above the top edge when shown
  static constexpr double kMotionSeconds = 1;
  static constexpr double kHideAfterMs = 2000;
  static constexpr double kHideAfterPickMs = 1000;

  enum class TabAction { kNone, kShow, kHide };

  struct Layout {
    double tab, panel, pause, home;  // y of each control
  };
  // Where the controls stand with the panel pulled down (`shown`) or pushed up,
  // for a tab and a panel of these heights, a pause button this tall and a
  // screen this tall.
  static Layout layout(bool shown, double tab_height, double panel_height, double button_height, double screen_height);

  // `pause_button` and `home_button` give the controls that move with the panel (either may be null).
  SongPicker(PlayerApp& app, std::function<DisplayObject*()> pause_button, std::function<DisplayObject*()> home_button,
             std::function<void(const TapEvent&)> pick);
  ~SongPicker();

  // The tab's height after scaling: the buttons below a shown panel sit 0.75 of it lower.
  double tab_height() const { return animalScroll->height(); }
  bool panel_visible() const { return animals->visible(); }
  bool moving() const { return !scrollTween.empty(); }
  TabAction tab_action() const { return tab_action_; }
  bool entries_active() const { return entries_active_; }

  void showAnimalPanel();
  void showingPanel();
  void showFinishTween();
  void hideAnimalPanel();
  void hidingPanel();
  void hideFinishTween();
  void hidePanel();

  void arm_auto_hide(double ms);
  void cancel_auto_hide();
  void song_ended();
  void picked();
  void lay_out_at_binding();
  void mark(int bound_index);
  void leave();

  DisplayPtr animalScroll;
  DisplayPtr animals;
  std::vector<DisplayObject*> animalArr;
  std::vector<std::shared_ptr<Motion>> scrollTween;
  TimerId takingTime;

 private:
  Layout shown() const;
  Layout hidden() const;
  void move(const Layout& from, const Layout& to, void (SongPicker::*at_end)());
  void stop_motion();
  void set_entries_active(bool active);
  void place(const Layout& l);

  PlayerApp& app_;
  std::function<DisplayObject*()> pause_button_, home_button_;
  std::function<void(const TapEvent&)> pick_;
  TabAction tab_action_ = TabAction::kHide;
  bool entries_active_ = false;
  bool motion_shows_ = false;  // the running motion leads to the shown layout
  Lifetime lifetime_;
};

}  // namespace lullabo
