// How the controller runs the rows of an animal's table: steps, rules,
// conditions, numbers and actions, each on the scene it belongs to.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/debug.h"
#include "scenes/scene_controller.h"

namespace lullabo {

namespace {

// An empty path means the scene itself, and a null scene gives null, so callers need only one null
// test.
DisplayObject* find_in(Container* scene, const std::string& path) {
  if (!scene || path.empty()) return scene;
  return scene->find(path);
}

// Null stands both for a missing child and for one that is not a clip.
Clip* clip_in(Container* scene, const std::string& path) { return dynamic_cast<Clip*>(find_in(scene, path)); }

// kLastFrame is compared with the clip's own length: {28, kLastFrame} matches 28 and 60 on a clip
// of 60 frames. A missing clip shows no frame.
bool shows_one_of(const Clip* c, const std::vector<int>& frames) {
  if (!c) return false;
  const int f = c->current_frame();
  return std::any_of(frames.begin(), frames.end(),
                     [&](int want) { return want == f || (want == kLastFrame && f == c->total_frames()); });
}

bool compare(double a, Cond::Cmp cmp, double b) {
  switch (cmp) {
    case Cond::Cmp::kLess: return a < b;
    case Cond::Cmp::kAtMost: return a <= b;
    case Cond::Cmp::kEqual: return a == b;
    case Cond::Cmp::kNotEqual: return a != b;
    case Cond::Cmp::kAtLeast: return a >= b;
    case Cond::Cmp::kMore: return a > b;
  }
  return false;
}

}  // namespace

void SceneController::run(const std::vector<Step>& steps, const Here& here) {
  for (const Step& s : steps) run(s, here);
}

// A step reads the live scene, so it sees whatever earlier steps of the same tick have changed.
void SceneController::run(const Step& step, const Here& here) {
  const SceneDef& s = here.def;
  switch (step.kind) {
    case Step::Kind::kArrows:
      // The first arrow decides for the whole list: on its last frame all of them stop where they
      // are.
      if (!s.arrows.empty() && shows_one_of(clip_in(here.scene, s.arrows.front()), {kLastFrame}))
        for (const std::string& a : s.arrows)
          if (Clip* c = clip_in(here.scene, a)) c->stop();
      break;
    case Step::Kind::kCues:
      for (const CueDef& cue : s.cues) fire(cue, here);
      break;
    case Step::Kind::kCue:
      // An index outside the cue list does nothing.
      if (step.index >= 0 && step.index < int(s.cues.size())) fire(s.cues[step.index], here);
      break;
    case Step::Kind::kRest: rest(step.name, here); break;
    case Step::Kind::kRules:
      // At most one rule runs: the first whose conditions all hold. A rule without conditions
      // holds at once, so it works as the fallback and belongs last.
      for (const Rule& r : step.rules) {
        if (!std::all_of(r.when.begin(), r.when.end(), [&](const Cond& c) { return holds(c, here); })) continue;
        for (const Act& a : r.then) act(a, here);
        break;
      }
      break;
    case Step::Kind::kOwn:
      if (here.scene) step.rule(*here.scene);
      break;
    case Step::Kind::kAdvance:
      // Tests for equality, so the step has to run on that very tick of the song. It belongs at
      // the end of a check list, because the steps after it would still run on the scene just
      // left.
      if (s.advance_tick && animalLyrics->lyrics_pos == *s.advance_tick) {
        // The old scene's check, watchers and sounds end before the next scene is entered, so none
        // of them carries over into it.
        stage_1.stage.off_frame(frame_check_);
        disarm_all();
        _tap_sound.muteAll();
        enter_scene(here.n + 1);
      }
      break;
  }
}

bool SceneController::holds(const Cond& c, const Here& here) const {
  switch (c.kind) {
    case Cond::Kind::kShows: return shows_one_of(clip_in(here.scene, c.clip), c.frames);
    case Cond::Kind::kCompare: return compare(eval(c.left, here), c.cmp, eval(c.right, here));
    case Cond::Kind::kNarrow: return narrow_screen();
    case Cond::Kind::kWide: return !narrow_screen();
    case Cond::Kind::kBeyond16x10: return _width > kWide16x10 * _height;
    case Cond::Kind::kOffScreen: {
      const DisplayObject* o = find_in(here.scene, c.clip);
      // A missing child or one with empty bounds does not count as off the screen. Touching the
      // edge does: x -50 and width 50 give 0, which passes the left test.
      if (!o) return false;
      const Rect b = o->bounds_in(nullptr);
      if (b.empty) return false;
      switch (c.side) {
        case Cond::Side::kLeft: return b.x + b.width <= 0;
        case Cond::Side::kRight: return b.x >= _width;
        case Cond::Side::kTop: return b.y + b.height <= 0;
        case Cond::Side::kBottom: return b.y >= _height;
      }
      return false;
    }
  }
  return false;
}

// Adds the constant and each term times its factor: a marker at 700 plus half of a width of 100
// gives 750. A missing object adds 0 instead of failing.
double SceneController::eval(const Expr& e, const Here& here) const {
  double sum = e.constant;
  for (const Quantity& q : e.terms) {
    double v = 0;
    using K = Quantity::Kind;
    if (q.kind == K::kScreenWidth) {
      v = _width;
    } else if (q.kind == K::kScreenHeight) {
      v = _height;
    } else if (q.kind == K::kValue) {
      v = state(q.name);
    } else if (q.kind == K::kFrame) {
      const Clip* c = clip_in(here.scene, q.name);
      v = c ? c->current_frame() : 0;
    } else if (const DisplayObject* o = find_in(here.scene, q.name)) {
      // Height is what remains after the other kinds, so a new kind needs its own branch before
      // this one.
      v = q.kind == K::kX ? o->x() : q.kind == K::kY ? o->y() : q.kind == K::kWidth ? o->width() : o->height();
    }
    sum += q.factor * v;
  }
  return sum;
}

void SceneController::act(const Act& a, const Here& here) {
  using K = Act::Kind;
  // Handles the kinds that need no target object or look it up themselves; the rest go on to the
  // second switch, where a missing target ends the action.
  switch (a.kind) {
    case K::kSet: state_[a.target] = eval(*a.a, here); return;
    case K::kAdd: state_[a.target] += eval(*a.a, here); return;
    case K::kArm: arm(a.target, here); return;
    case K::kDisarm:
      if (auto it = std::find_if(watchers_.begin(), watchers_.end(), [&](const auto& e) { return e.name == a.target; });
          it != watchers_.end()) {
        stage_1.stage.off_frame(it->listener);
        watchers_.erase(it);
      }
      return;
    case K::kAttach:
    case K::kDetach:
      // Goes through all rows for the child without stopping at the first, since a child may have
      // several handlers.
      for (const TapDef& tap : here.def.taps) {
        if (tap.child != a.target) continue;
        if (a.kind == K::kAttach) {
          attach_tap(tap, here);
        } else if (DisplayObject* o = find_in(here.scene, tap.child)) {
          o->off_tap(tap.handler);
        }
      }
      return;
    case K::kSound: _tap_sound._clipPlayonTap_Sound(find_in(here.scene, a.target), a.sound, a.times); return;
    default: break;
  }
  DisplayObject* o = find_in(here.scene, a.target);
  if (!o) return;
  // Null for an object that is not a clip: playhead actions then do nothing, while showing,
  // enabling and placing still work.
  Clip* c = dynamic_cast<Clip*>(o);
  switch (a.kind) {
    case K::kPlay:
      if (c) c->play();
      break;
    case K::kStop:
      if (c) c->stop();
      break;
    case K::kGotoPlay:
      // The cast cuts the fraction off, so 20.9 goes to frame 20.
      if (c) c->goto_and_play(int(eval(*a.a, here)));
      break;
    case K::kGotoStop:
      if (c) c->goto_and_stop(int(eval(*a.a, here)));
      break;
    case K::kShow: o->set_visible(true); break;
    case K::kHide: o->set_visible(false); break;
    case K::kEnable: o->set_mouse_enabled(true); break;
    case K::kPlace: {
      // Both values are worked out before either is written, so y may depend on the old x. An
      // absent one leaves its axis alone.
      const std::optional<double> x = a.a ? std::optional(eval(*a.a, here)) : std::nullopt;
      const std::optional<double> y = a.b ? std::optional(eval(*a.b, here)) : std::nullopt;
      if (x) o->set_x(*x);
      if (y) o->set_y(*y);
      break;
    }
    case K::kSize: {
      // Height is read before the width is set, so an expression on the object's own size sees the
      // old values of both.
      const double w = eval(*a.a, here), h = eval(*a.b, here);
      o->set_width(w);
      o->set_height(h);
      break;
    }
    case K::kMask:
      if (DisplayObject* m = find_in(here.scene, a.other)) o->set_mask(m->shared_from_this());
      break;
    default: break;
  }
}

// Gives one sound however many clips or frames match. It keeps no memory, so it calls for the
// sound on every tick that the condition holds.
void SceneController::fire(const CueDef& cue, const Here& here) {
  const bool due =
      std::any_of(cue.tested.begin(), cue.tested.end(),
                  [&](const std::string& t) { return shows_one_of(clip_in(here.scene, t), cue.frames); }) ||
      std::any_of(cue.or_when.begin(), cue.or_when.end(), [&](const Cond& c) { return holds(c, here); });
  if (!due || !std::all_of(cue.only_if.begin(), cue.only_if.end(), [&](const Cond& c) { return holds(c, here); }))
    return;
  if (tracing())
    trace_line("cue " + std::to_string(&cue - here.def.cues.data() + 1) + " of scene " + std::to_string(here.n) + " (" +
               (cue.tested.empty() ? std::string("when") : cue.tested.front()) + "): sound " +
               std::to_string(cue.sound));
  // A cue with no tested clip has to name the one that gets the sound, because the fallback is the
  // first tested.
  _tap_sound._clipPlayonTap_Sound(find_in(here.scene, cue.given.empty() ? cue.tested.front() : cue.given), cue.sound,
                                  cue.times);
}

// Acts only on the last frame; a clip still playing or already back on 1 is left alone, unless it
// has a single frame.
void SceneController::rest(const std::string& path, const Here& here) {
  Clip* c = clip_in(here.scene, path);
  if (!c || c->current_frame() != c->total_frames()) return;
  c->set_mouse_enabled(true);
  c->goto_and_stop(1);
}

void SceneController::attach_tap(const TapDef& tap, const Here& here) {
  DisplayObject* target = find_in(here.scene, tap.child);
  if (!target) return;
  // The handler belongs to this scene's clips: it keeps working on them after
  // the song is left or bound again, while the old scene stays on the screen,
  // and never reaches into another scene.
  std::weak_ptr<DisplayObject> scene = here.scene->weak_from_this();
  // The row is captured by reference, so the table has to stay in place as long as the handler can
  // run.
  target->on_tap(tap.handler, lifetime_.guard([this, &tap, scene, n = here.n](const TapEvent&) {
    const DisplayPtr c = scene.lock();
    if (!c) return;
    const Here at{c->as_container(), n, def_.scenes[n - 1]};
    // A row with neither plays nor actions plays its own child. Otherwise the child plays only if
    // the row says so.
    if (tap.plays.empty() && tap.then.empty()) act(play(tap.child), at);
    // Plays run before the actions, so a jump in the actions has the last word.
    for (const std::string& p : tap.plays) act(play(p), at);
    run(tap.then, at);
    if (DisplayObject* o = find_in(at.scene, tap.child)) answer_tap(*o, *at.scene);
  }));
}

// Keeps one answer per target: a tap during a running answer restarts its ticks and keeps its
// burst.
void SceneController::answer_tap(DisplayObject& target, Container& scene) {
  const auto same = [&](const Answer& a) { return a.target.lock().get() == &target; };
  auto it = std::find_if(answers_.begin(), answers_.end(), same);
  if (it == answers_.end()) {
    // Only a child whose pose the timeline no longer sets (the scene's own
    // children, or what code has moved) squashes: taking the pose of a child
    // inside a playing clip would stop its animation.
    const bool free = target.parent() == &scene || target.pose_owned_by_code();
    answers_.push_back({.target = target.weak_from_this(),
                        .scale_x = target.scale_x(),
                        .scale_y = target.scale_y(),
                        .squashes = free});
    // The push may have moved the elements, so the iterator is taken anew.
    it = std::prev(answers_.end());
  } else if (it->squashes && (target.scale_x() != it->set_x || target.scale_y() != it->set_y)) {
    // The resting scale is replaced only if something else changed the size. Taking it in
    // mid-squash would make the squashed shape the new rest.
    it->scale_x = target.scale_x(), it->scale_y = target.scale_y();  // sized anew since
  }
  it->ticks = 0;
  if (it->burst.expired()) {
    const DisplayPtr burst = stage_1.library.create_or_stand_in("tapBurst");
    // Bounds are taken in the scene's units because the burst becomes the scene's child. At y 100
    // and height 200 it sits at 170.
    const Rect b = target.bounds_in(&scene);
    if (!b.empty) {
      const double k = kBurstShare * b.width / kBurstSize;
      burst->set_scale_x(k), burst->set_scale_y(k);
      burst->set_position(b.x + b.width / 2, b.y + b.height * 0.35);
    }
    // Keeps the burst from blocking a second tap on the target under it.
    burst->set_taps_pass_through(true);
    scene.add_child(burst);
    const auto* c = dynamic_cast<const Clip*>(burst.get());
    it->burst = burst;
    it->burst_ticks = c ? c->total_frames() : 1;
  }
  // One frame listener serves all answers; it is dropped when the last one ends.
  if (!answer_tick_) answer_tick_ = stage_1.stage.on_frame([this] { step_answers(); });
  // Stepping at once records the set scale before a later tick compares against it.
  step_answers();
}

void SceneController::step_answers() {
  for (Answer& a : answers_) {
    const DisplayPtr t = a.target.lock();
    if (t && a.squashes && a.ticks <= kSquashTicks) {
      if (a.ticks > 0 && (t->scale_x() != a.set_x || t->scale_y() != a.set_y)) {
        a.squashes = false;  // a row has sized it: its size stands
      } else {
        // Half a sine wave: no change at the start, the full squash midway. With a scale of 2 and
        // s at 0.1, x becomes 2.2 and y 1.8.
        const double s = kSquash * std::sin(std::numbers::pi * a.ticks / kSquashTicks);
        a.set_x = a.scale_x * (1 + s), a.set_y = a.scale_y * (1 - s);
        // The sine of pi is not exactly 0 in floating point, so the last tick writes the resting
        // scale itself.
        if (a.ticks == kSquashTicks) a.set_x = a.scale_x, a.set_y = a.scale_y;
        t->set_scale_x(a.set_x), t->set_scale_y(a.set_y);
      }
    }
    // Ticks count from 0, so a burst of 12 frames stays for ticks 0 to 11 and goes on 12.
    if (const DisplayPtr b = a.burst.lock(); b && a.ticks >= a.burst_ticks) {
      if (b->parent()) b->parent()->remove_child(b.get());
      a.burst.reset();
    }
    ++a.ticks;
  }
  // An answer stays until both its squash and its burst are over, even if its target is gone.
  std::erase_if(answers_, [](const Answer& a) { return a.ticks > kSquashTicks && a.burst.expired(); });
  if (answers_.empty()) stage_1.stage.off_frame(answer_tick_);
}

// Puts a half-squashed target back to its resting scale, but only if its scale is still the one
// set here; a size given by others stands.
void SceneController::end_answers() {
  for (Answer& a : answers_) {
    if (const DisplayPtr t = a.target.lock();
        t && a.squashes && a.ticks > 0 && t->scale_x() == a.set_x && t->scale_y() == a.set_y)
      t->set_scale_x(a.scale_x), t->set_scale_y(a.scale_y);
    if (const DisplayPtr b = a.burst.lock(); b && b->parent()) b->parent()->remove_child(b.get());
  }
  answers_.clear();
  stage_1.stage.off_frame(answer_tick_);
}

void SceneController::arm(const std::string& watcher, const Here& here) {
  // Only the scene on show arms watchers: a tap on a scene left behind must not start one.
  if (here.scene != container_ || std::find_if(watchers_.begin(), watchers_.end(),
                                               [&](const auto& e) { return e.name == watcher; }) != watchers_.end())
    return;
  const auto& ws = here.def.watchers;
  const auto w = std::find_if(ws.begin(), ws.end(), [&](const auto& e) { return e.name == watcher; });
  if (w == ws.end()) return;
  const int n = here.n;
  // The steps are held by pointer into the table, while the container is read afresh on each tick
  // and skipped when there is none.
  watchers_.push_back({watcher, stage_1.stage.on_frame([this, steps = &w->steps, n] {
                         if (container_) run(*steps, {container_->as_container(), n, def_.scenes[n - 1]});
                       })});
}

void SceneController::disarm_all() {
  // Listeners are removed first, because clearing the list drops the handles needed to do it.
  for (Armed& w : watchers_) stage_1.stage.off_frame(w.listener);
  watchers_.clear();
}

}  // namespace lullabo
