// The display tree: objects on the screen with their transforms, opacity,
// visibility, names, masks and tap listeners. Containers hold a stack of
// children, later ones drawn over earlier ones.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace lullabo {

class Container;
class DisplayObject;

using DisplayPtr = std::shared_ptr<DisplayObject>;

// What a tap handler is told: the object whose handler runs.
struct TapEvent {
  DisplayObject& target;
};
using TapHandler = std::function<void(const TapEvent&)>;

// The transform and opacity that a timeline keyframe gives an object.
struct Pose {
  double x = 0, y = 0, scale_x = 1, scale_y = 1, rotation = 0, alpha = 1;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  Container* parent() const { return parent_; }
  // The library symbol this object was made from ("" for objects made in code).
  const std::string& symbol_name() const { return symbol_name_; }
  void set_symbol_name(std::string name) { symbol_name_ = std::move(name); }

  // Transform, in the parent's coordinates. Setting any of these from code takes
  // the object out of its timeline's hands: keyframes no longer move it.
  double x() const { return pose_.x; }
  double y() const { return pose_.y; }
  double scale_x() const { return pose_.scale_x; }
  double scale_y() const { return pose_.scale_y; }
  double rotation() const { return pose_.rotation; }
  double alpha() const { return pose_.alpha; }
  void set_x(double v);
  void set_y(double v);
  void set_scale_x(double v);
  void set_scale_y(double v);
  void set_rotation(double degrees);
  void set_alpha(double v);
  void set_position(double x, double y) { set_x(x), set_y(y); }

  // Width and height of the object's bounds in its parent's coordinates;
  // setting one scales the object along that axis.
  double width() const { return bounds_in_parent().width; }
  double height() const { return bounds_in_parent().height; }
  void set_width(double w);
  void set_height(double h);

  bool visible() const { return visible_; }
  void set_visible(bool v) { visible_ = v; }

  const Matrix& matrix() const;
  // Maps own coordinates into those of `space` (an ancestor; nullptr means the tree's root).
  Matrix transform_to(const DisplayObject* space) const;
  // Bounds in own coordinates, and in those of an ancestor (nullptr: the tree's root).
  Rect local_bounds() const { return bounds_in(this); }
  Rect bounds_in(const DisplayObject* space) const;
  Rect bounds_in_parent() const;

  // Masking: only the parts of this object that lie under what the mask draws
  // are drawn and take taps (platform/mask.h). A mask object is not drawn itself.
  void set_mask(const DisplayPtr& mask);
  DisplayObject* mask() const { return mask_.lock().get(); }
  bool is_mask() const { return masking_ > 0; }

  // Taps. A tappable object (mouse-enabled, the default) reacts to taps on any
  // of its drawn parts; a not tappable one ignores them, while tappable objects
  // inside it keep their own handlers. Handlers are keyed by name: adding a key
  // that is already there changes nothing.
  bool mouse_enabled() const { return mouse_enabled_; }
  void set_mouse_enabled(bool v) { mouse_enabled_ = v; }
  // Drawn only: taps go through it (and all in it) to what lies below.
  bool taps_pass_through() const { return taps_pass_through_; }
  void set_taps_pass_through(bool v) { taps_pass_through_ = v; }
  void on_tap(std::string_view key, TapHandler handler);
  void off_tap(std::string_view key);
  void off_all_taps() { tap_handlers_.clear(); }
  bool has_tap_handler() const { return !tap_handlers_.empty(); }
  bool has_tap_handler(std::string_view key) const;
  void dispatch_tap();

  virtual Container* as_container() { return nullptr; }
  const Container* as_container() const { return const_cast<DisplayObject*>(this)->as_container(); }

  // Whether the object's own drawing covers a point in its own coordinates.
  virtual bool hit_local(Point) const { return false; }
  // Moves the timelines inside this object one frame on (a tick's first phase).
  virtual void advance(std::uint64_t /*tick*/) {}

  // Timeline bookkeeping, used by Clip.
  void apply_pose(const Pose& p);
  bool pose_owned_by_code() const { return pose_owned_by_code_; }
  int timeline_slot() const { return timeline_slot_; }
  int timeline_span() const { return timeline_span_; }
  void set_timeline_place(int slot, int span) { timeline_slot_ = slot, timeline_span_ = span; }

 protected:
  // Adds this object's drawn extent, mapped by `to_space`, to `out`.
  virtual void accumulate_bounds(const Matrix& to_space, Rect& out) const = 0;
  friend class Container;

 private:
  void take_pose();
  void set_parent(Container* p) { parent_ = p; }

  std::string name_;
  std::string symbol_name_;
  Container* parent_ = nullptr;
  Pose pose_;
  mutable Matrix matrix_;
  mutable bool matrix_dirty_ = false;
  bool pose_owned_by_code_ = false;
  bool visible_ = true;
  bool mouse_enabled_ = true;
  bool taps_pass_through_ = false;
  int masking_ = 0;  // how many objects use this one as their mask
  std::weak_ptr<DisplayObject> mask_;
  int timeline_slot_ = -1;  // placement index in the parent clip's timeline; -1 when added by code
  int timeline_span_ = -1;
  std::vector<std::pair<std::string, TapHandler>> tap_handlers_;
};

// A stack of children: index 0 at the bottom.
class Container : public DisplayObject {
 public:
  ~Container() override;
  Container* as_container() override { return this; }

  // A child that already has a parent is taken off it first.
  void add_child(const DisplayPtr& child);
  void add_child_at(const DisplayPtr& child, int index);  // index clamped to [0, num_children]
  void add_child_bottom(const DisplayPtr& child) { add_child_at(child, 0); }
  void remove_child(DisplayObject* child);
  void remove_all_children();
  // Moves a child within the stack; the index is clamped to the stack.
  void set_child_index(DisplayObject* child, int index);
  int child_index(const DisplayObject* child) const;  // -1 if not a child
  bool contains(const DisplayObject* descendant) const;

  int num_children() const { return static_cast<int>(children_.size()); }
  DisplayObject* child_at(int i) const { return children_[i].get(); }
  const DisplayPtr& child_ptr(int i) const { return children_[i]; }
  DisplayObject* child_by_name(std::string_view name) const;
  // Dotted path of instance names below this container, e.g. "bird.bird_1".
  DisplayObject* find(std::string_view path) const;

  void advance(std::uint64_t tick) override;

 protected:
  void accumulate_bounds(const Matrix& to_space, Rect& out) const override;
  // Called after a child has been taken off, so a timeline can forget it.
  virtual void on_child_removed(DisplayObject&) {}
  void insert_child(const DisplayPtr& child, int index);

 private:
  std::vector<DisplayPtr> children_;
};

// A group made in code (the usual container of text or other objects).
class Sprite final : public Container {};

}  // namespace lullabo
