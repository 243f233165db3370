/*
 * Keeps the display tree, works out transforms and bounds through it and runs tap handlers.
 * Containers own their children by shared pointer while a child's parent link is a raw pointer, so
 * both sides change together in insert_child, remove_child and the Container destructor. Masks are
 * held weakly and counted on the mask object. Bounds are gathered downwards: each container
 * multiplies in the child's matrix and passes one shared rectangle on.
 */
#include "platform/display_object.h"

#include <algorithm>

#include "platform/debug.h"

namespace lullabo {

// The count lives on the mask, which would go on reporting is_mask() if a dying user did not give
// back its share.
DisplayObject::~DisplayObject() {
  if (DisplayPtr m = mask_.lock()) --m->masking_;
}

void DisplayObject::take_pose() {
  pose_owned_by_code_ = true;
  matrix_dirty_ = true;
}

void DisplayObject::set_x(double v) { take_pose(), pose_.x = v; }
void DisplayObject::set_y(double v) { take_pose(), pose_.y = v; }
void DisplayObject::set_scale_x(double v) { take_pose(), pose_.scale_x = v; }
void DisplayObject::set_scale_y(double v) { take_pose(), pose_.scale_y = v; }
void DisplayObject::set_rotation(double degrees) { take_pose(), pose_.rotation = degrees; }
void DisplayObject::set_alpha(double v) { take_pose(), pose_.alpha = std::clamp(v, 0.0, 1.0); }

// Neither checks nor sets pose_owned_by_code_, so the caller must decide whether the timeline may
// still move the object.
void DisplayObject::apply_pose(const Pose& p) {
  pose_ = p;
  matrix_dirty_ = true;
}

void DisplayObject::set_width(double w) {
  // At width 50 and scale 0.5, asking for 100 gives 0.5 * 100 / 50 = 1. A zero width offers no
  // ratio, so the scale stays.
  const double current = width();
  if (current > 0) set_scale_x(scale_x() * w / current);
}

void DisplayObject::set_height(double h) {
  const double current = height();
  if (current > 0) set_scale_y(scale_y() * h / current);
}

const Matrix& DisplayObject::matrix() const {
  if (matrix_dirty_) {
    matrix_ = Matrix::compose(pose_.x, pose_.y, pose_.scale_x, pose_.scale_y, pose_.rotation);
    matrix_dirty_ = false;
  }
  return matrix_;
}

Matrix DisplayObject::transform_to(const DisplayObject* space) const {
  Matrix m;
  const DisplayObject* o = this;
  // Each parent's matrix goes on the left, so it acts after the child's: the origin of a child at
  // x 10, under a parent at x 5 with scale 2, lands at 25.
  for (; o && o != space; o = o->parent_) m = o->matrix() * m;
  if (o == space) return m;
  // `space` is not an ancestor: go through the root.
  return space->transform_to(nullptr).inverse() * m;
}

Rect DisplayObject::bounds_in(const DisplayObject* space) const {
  Rect out;
  accumulate_bounds(space == this ? Matrix{} : transform_to(space), out);
  return out;
}

Rect DisplayObject::bounds_in_parent() const {
  Rect out;
  accumulate_bounds(matrix(), out);
  return out;
}

void DisplayObject::set_mask(const DisplayPtr& mask) {
  if (DisplayPtr old = mask_.lock()) --old->masking_;
  mask_ = mask;
  if (mask) ++mask->masking_;
}

void DisplayObject::on_tap(std::string_view key, TapHandler handler) {
  if (!has_tap_handler(key)) tap_handlers_.emplace_back(std::string(key), std::move(handler));
}

void DisplayObject::off_tap(std::string_view key) {
  std::erase_if(tap_handlers_, [&](const auto& h) { return h.first == key; });
}

bool DisplayObject::has_tap_handler(std::string_view key) const {
  return std::any_of(tap_handlers_.begin(), tap_handlers_.end(), [&](const auto& h) { return h.first == key; });
}

void DisplayObject::dispatch_tap() {
  // A handler may detach others or take this object off the screen: run from a copy.
  const auto handlers = tap_handlers_;
  // Keeps the object alive if a handler drops its last other owner; shared_from_this needs a
  // shared_ptr to own it already.
  const DisplayPtr keep = shared_from_this();
  for (const auto& [key, handler] : handlers) {
    // Skips handlers that an earlier one detached; keys first added during the run wait for the
    // next tap.
    if (!has_tap_handler(key)) continue;
    if (tracing()) trace_line("handler " + key + (name().empty() ? "" : " on " + name()));
    handler(TapEvent{*this});
  }
}

Container::~Container() {
  for (const DisplayPtr& c : children_) c->set_parent(nullptr);
}

void Container::insert_child(const DisplayPtr& child, int index) {
  if (!child || child.get() == this) return;
  // Removal comes before the clamp because within one container it shrinks the stack: re-adding
  // one of three children asks for index 3 and gets 2, the top.
  if (Container* old = child->parent()) old->remove_child(child.get());
  index = std::clamp(index, 0, num_children());
  children_.insert(children_.begin() + index, child);
  child->set_parent(this);
}

void Container::add_child(const DisplayPtr& child) { insert_child(child, num_children()); }

void Container::add_child_at(const DisplayPtr& child, int index) { insert_child(child, index); }

void Container::remove_child(DisplayObject* child) {
  const int i = child_index(child);
  if (i < 0) return;
  const DisplayPtr keep = children_[i];
  children_.erase(children_.begin() + i);
  keep->set_parent(nullptr);
  // The hook sees the child without a parent but with its timeline place intact, which is cleared
  // only afterwards.
  on_child_removed(*keep);
  keep->set_timeline_place(-1, -1);
}

void Container::remove_all_children() {
  while (!children_.empty()) remove_child(children_.back().get());
}

void Container::set_child_index(DisplayObject* child, int index) {
  const int from = child_index(child);
  if (from < 0) return;
  index = std::clamp(index, 0, num_children() - 1);
  DisplayPtr keep = children_[from];
  // The index counts positions after the erase: moving A to 2 in A B C D gives B C A D.
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(keep));
}

int Container::child_index(const DisplayObject* child) const {
  for (int i = 0; i < num_children(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

bool Container::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent())
    if (o == this) return true;
  return false;
}

// Where children share a name, the lowest in the stack is found.
DisplayObject* Container::child_by_name(std::string_view name) const {
  for (const DisplayPtr& c : children_)
    if (c->name() == name) return c.get();
  return nullptr;
}

DisplayObject* Container::find(std::string_view path) const {
  const Container* at = this;
  for (;;) {
    const size_t dot = path.find('.');
    DisplayObject* hit = at->child_by_name(path.substr(0, dot));
    if (!hit || dot == std::string_view::npos) return hit;
    at = hit->as_container();
    if (!at) return nullptr;
    path.remove_prefix(dot + 1);
  }
}

void Container::advance(std::uint64_t tick) {
  // Advancing a child changes only that child's own subtree, so the stack
  // cannot change under this loop.
  for (const DisplayPtr& c : children_) c->advance(tick);
}

void Container::accumulate_bounds(const Matrix& to_space, Rect& out) const {
  for (const DisplayPtr& c : children_) c->accumulate_bounds(to_space * c->matrix(), out);
}

}  // namespace lullabo
