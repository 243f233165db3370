#include "scenes/scene_controller.h"

#include <algorithm>

#include "platform/debug.h"

namespace lullabo {

std::vector<std::string> arrows(int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back("arrow" + std::to_string(i));
  return out;
}

SceneController::SceneController(Platform& screen, AnimalDef def)
    : stage_1(screen),
      animalLyrics(std::make_unique<animal_lyrics>(screen)),
      homebtn(screen.library.create_or_stand_in("homeButton")),
      _tap_sound(screen.audio),
      def_(std::move(def)),
      size_(compute_screen_size(screen.device)) {
  _width = size_.width;
  _height = size_.height;
  for (int n = 0; n < 3; ++n)
    for (TapDef& tap : def_.scenes[n].taps)
      if (tap.handler.empty()) tap.handler = "sc" + std::to_string(n + 1) + "_" + tap.child + "_fn";
}

SceneController::~SceneController() {
  stage_1.stage.off_frame(frame_check_);
  for (FrameListener* l : rules_) stage_1.stage.off_frame(*l);
}

void SceneController::animalLoad(std::shared_ptr<Clip> clip, const std::string& key) {
  _clip = std::move(clip);
  chkBtn = key;
  stage_1.stage.root().add_child(homebtn);
  scalingHeight(*homebtn, kHomeButtonHeight);
  homebtn->set_position(kMargin, kMargin);
  reset_at_load();
  animalLyrics->addLyrics(key);
  scene1();
}

void SceneController::enter_scene(int n) {
  const SceneDef& s = def_.scenes[n - 1];
  scene_ = n;
  if (!_clip) return;  // no scene to show: the song and its line play on by themselves
  _clip->goto_and_stop(n);
  container_ = _clip->child_by_name(s.container);
  if (!container_) {
    debug_line(def_.key + " scene file has no " + s.container);
    return;
  }
  soundArr = s.sounds;
  _tap_sound.set_Sound_Load(soundArr);
  lay_out(*container_, s.layout);
  if (s.prepare) s.prepare();
  for (const std::string& path : s.rewind)
    if (Clip* c = clip(path)) c->goto_and_stop(1);
  for (const std::string& path : s.stopped)
    if (Clip* c = clip(path)) c->stop();
  frame_check_ = stage_1.stage.on_frame([this, n] { check(n); });
  for (const TapDef& tap : s.taps)
    if (tap.at_entry) attach_tap(tap);
}

void SceneController::lay_out(DisplayObject& c, const SceneLayout& layout) {
  const double W = _width, H = _height;
  if (const auto* f = std::get_if<FillLayout>(&layout)) {
    scalingHeight(c, f->height_factor);
    if (c.width() < W) scalingWidth(c, f->width_factor);
    c.set_position(W / 2, H / 2);
    return;
  }
  const auto& a = std::get<AspectLayout>(layout);
  const AspectRule& r = W / H <= kWideAspect ? a.narrow : a.wide;
  if (r.scale == AspectRule::Scale::kHeight) scalingHeight(c, r.factor); else scalingWidth(c, r.factor);
  const double w = c.width(), h = c.height();
  switch (r.x) {
    case AspectRule::X::kKeep: break;
    case AspectRule::X::kEdge: c.set_x((W - w) * r.x_factor); break;
    case AspectRule::X::kHalfMinusHalfWidthTimes: c.set_x(W / 2 - (w / 2) * r.x_factor); break;
    case AspectRule::X::kHalfTimesMinusHalfWidth: c.set_x((W / 2) * r.x_factor - w / 2); break;
  }
  switch (r.y) {
    case AspectRule::Y::kKeep: break;
    case AspectRule::Y::kEdge: c.set_y((H - h) * r.y_factor); break;
    case AspectRule::Y::kCentre: c.set_y(H / 2 - h / 2); break;
  }
}

DisplayObject* SceneController::child(const std::string& path) const {
  const Container* c = container_ ? container_->as_container() : nullptr;
  return c ? c->find(path) : nullptr;
}

Clip* SceneController::clip(const std::string& path) const { return dynamic_cast<Clip*>(child(path)); }

bool SceneController::shows(const std::string& path, int frame) const {
  const Clip* c = clip(path);
  return c && c->current_frame() == frame;
}

bool SceneController::shows_last(const std::string& path) const {
  const Clip* c = clip(path);
  return c && c->current_frame() == c->total_frames();
}

void SceneController::plays(const std::string& path) const {
  if (Clip* c = clip(path)) c->play();
}

void SceneController::attach_tap(const TapDef& tap) {
  DisplayObject* target = child(tap.child);
  if (!target) return;
  // The handler belongs to this scene's clips: it keeps working on them after
  // the song is left, while the old scene stays on the screen.
  std::weak_ptr<DisplayObject> scene = container_->weak_from_this();
  target->on_tap(tap.handler, [&tap, scene](const TapEvent&) {
    if (tap.effect) return tap.effect();
    const DisplayPtr c = scene.lock();
    if (!c) return;
    for (const std::string& p : tap.plays.empty() ? std::vector<std::string>{tap.child} : tap.plays)
      if (auto* clip = dynamic_cast<Clip*>(c->as_container()->find(p))) clip->play();
  });
}

void SceneController::detach_tap(const std::string& path, const std::string& handler) {
  if (DisplayObject* target = child(path)) target->off_tap(handler);
}

void SceneController::attach_rule(FrameListener& listener, std::function<void()> rule) {
  if (listener) return;
  listener = stage_1.stage.on_frame(std::move(rule));
  if (std::ranges::find(rules_, &listener) == rules_.end()) rules_.push_back(&listener);
}

void SceneController::check(int n) {
  const SceneDef& s = def_.scenes[n - 1];
  if (s.check.empty()) {
    run(Step::arrows(), s, n);
    run(Step::cues(), s, n);
    for (const std::string& r : s.rests) rest(r);
    run(Step::advance(), s, n);
    return;
  }
  for (const Step& step : s.check) {
    run(step, s, n);
    if (scene_ != n) return;  // the advance has entered the next scene
  }
}

void SceneController::run(const Step& step, const SceneDef& s, int n) {
  switch (step.kind) {
    case Step::Kind::kArrows:
      if (!s.arrows.empty() && shows_last(s.arrows.front()))
        for (const std::string& a : s.arrows)
          if (Clip* c = clip(a)) c->stop();
      break;
    case Step::Kind::kCues:
      for (const CueDef& cue : s.cues) fire(cue);
      break;
    case Step::Kind::kCue:
      if (step.index < int(s.cues.size())) fire(s.cues[step.index]);
      break;
    case Step::Kind::kRest:
      rest(step.clip);
      break;
    case Step::Kind::kRule:
      step.rule();
      break;
    case Step::Kind::kAdvance:
      if (s.advance_tick && animalLyrics->lyrics_pos == *s.advance_tick) {
        stage_1.stage.off_frame(frame_check_);
        _tap_sound.muteAll();
        enter_scene(n + 1);
      }
      break;
  }
}

void SceneController::fire(const CueDef& cue) {
  const bool due = std::ranges::any_of(cue.tested, [&](const std::string& t) {
    const Clip* c = clip(t);
    return c && std::ranges::find(cue.frames, c->current_frame()) != cue.frames.end();
  });
  if (!due) return;
  _tap_sound._clipPlayonTap_Sound(child(cue.given.empty() ? cue.tested.front() : cue.given), cue.sound, cue.times);
}

void SceneController::rest(const std::string& path) {
  Clip* c = clip(path);
  if (!c || c->current_frame() != c->total_frames()) return;
  c->set_mouse_enabled(true);
  c->goto_and_stop(1);
}

void SceneController::remove_AllStuff() {
  _tap_sound.muteAll();
  animalLyrics->removeLyrics();
  stage_1.stage.off_frame(frame_check_);
  for (FrameListener* l : rules_) stage_1.stage.off_frame(*l);
  if (homebtn->parent()) homebtn->parent()->remove_child(homebtn.get());
  scene_ = 0;
  container_ = nullptr;
}

std::vector<Requirement> SceneController::requirements(int n) const {
  const SceneDef& s = def_.scenes[n - 1];
  std::vector<Requirement> out;
  auto need = [&](const std::string& clip, int frames) {
    auto it = std::ranges::find(out, clip, &Requirement::clip);
    if (it == out.end()) out.push_back({clip, frames}); else it->min_frames = std::max(it->min_frames, frames);
  };
  for (const auto& a : s.arrows) need(a, 1);
  for (const auto& r : s.rewind) need(r, 1);
  for (const auto& r : s.stopped) need(r, 1);
  for (const auto& r : s.rests) need(r, 1);
  for (const TapDef& t : s.taps) {
    need(t.child, 1);
    for (const auto& p : t.plays) need(p, 1);
  }
  for (const CueDef& c : s.cues) {
    const int last = *std::ranges::max_element(c.frames);
    for (const auto& t : c.tested) need(t, last);
    if (!c.given.empty()) need(c.given, 1);
  }
  for (const Requirement& r : s.needs) need(r.clip, r.min_frames);
  return out;
}

}  // namespace lullabo
