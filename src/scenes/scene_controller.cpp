#include "scenes/scene_controller.h"

#include <algorithm>

#include "platform/debug.h"
#include "scenes/scene_check.h"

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
  for (const std::string& name : def_.state) state_[name] = 0;
  for (int n = 0; n < 3; ++n)
    for (TapDef& tap : def_.scenes[n].taps)
      if (tap.handler.empty()) tap.handler = "sc" + std::to_string(n + 1) + "_" + tap.child + "_fn";
}

// Everything attached to the stage is the controller's own, so nothing here
// reads a member of an animal's class that is already gone.
SceneController::~SceneController() {
  stage_1.stage.off_frame(frame_check_);
  disarm_all();
  end_answers();
}

void SceneController::animalLoad(std::shared_ptr<Clip> clip, const std::string& key, const std::string& songs_folder) {
  _clip = std::move(clip);
  chkBtn = key;
  stage_1.stage.root().add_child(homebtn);
  scalingHeight(*homebtn, kHomeButtonHeight);
  homebtn->set_position(kMargin, kMargin);
  for (const std::string& name : def_.state) state_[name] = 0;
  animalLyrics->addLyrics(key, songs_folder);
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
  lay_out(*container_, s.layout, size_);
  const Here here{container_->as_container(), n, s};
  for (const std::string& m : s.markers)
    if (DisplayObject* o = child(m)) o->set_visible(false);
  run(s.enter, here);
  for (const std::string& path : s.rewind)
    if (Clip* c = clip(path)) c->goto_and_stop(1);
  for (const std::string& path : s.stopped)
    if (Clip* c = clip(path)) c->stop();
  frame_check_ = stage_1.stage.on_frame([this, n] { check(n); });
  for (const TapDef& tap : s.taps)
    if (tap.at_entry) attach_tap(tap, here);
}

SceneStaging SceneController::staging() const {
  std::vector<std::pair<std::string, SceneLayout>> scenes;
  for (const SceneDef& s : def_.scenes) scenes.emplace_back(s.container, s.layout);
  return [scenes = std::move(scenes), screen = size_](Clip& root, int frame) {
    if (frame < 1 || frame > int(scenes.size())) return;
    const auto& [name, layout] = scenes[frame - 1];
    if (DisplayObject* c = root.child_by_name(name)) lay_out(*c, layout, screen);
  };
}

void SceneController::lay_out(DisplayObject& c, const SceneLayout& layout, const ScreenSize& screen) {
  const double W = screen.width, H = screen.height;
  if (const auto* f = std::get_if<FillLayout>(&layout)) {
    scale_to_height(c, f->height_factor, screen);
    if (c.width() < W) scale_to_width(c, f->width_factor, screen);
    c.set_position(W / 2, H / 2);
    return;
  }
  const auto& a = std::get<AspectLayout>(layout);
  const AspectRule& r = narrow(screen) ? a.narrow : a.wide;
  if (r.scale == AspectRule::Scale::kHeight) scale_to_height(c, r.factor, screen);
  else scale_to_width(c, r.factor, screen);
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
  cover_screen(c, screen);
}

// Near the 1.5 threshold some position formulas leave a strip of the screen
// bare (x = W/2 − (w/2) × 1.1 after height × 1.05 ends 33 px short of the right
// edge of a 1200 × 800 screen): a scene large enough to cover the screen is
// moved just as far as it takes to cover it, and otherwise stays where the
// formula put it.
void SceneController::cover_screen(DisplayObject& c, const ScreenSize& screen) {
  const Rect b = c.bounds_in(c.parent());
  const auto shift = [](double from, double size, double extent) {
    if (size < extent) return 0.0;
    if (from > 0) return -from;
    if (from + size < extent) return extent - (from + size);
    return 0.0;
  };
  c.set_position(c.x() + shift(b.x, b.width, screen.width), c.y() + shift(b.y, b.height, screen.height));
}

DisplayObject* SceneController::child(const std::string& path) const {
  Container* c = container_ ? container_->as_container() : nullptr;
  if (!c || path.empty()) return c;
  return c->find(path);
}

Clip* SceneController::clip(const std::string& path) const { return dynamic_cast<Clip*>(child(path)); }

std::vector<Requirement> SceneController::requirements(int n) const {
  return lullabo::requirements(def_.scenes[n - 1]);
}

double SceneController::state(const std::string& name) const {
  const auto it = state_.find(name);
  return it == state_.end() ? 0 : it->second;
}

void SceneController::check(int n) {
  const SceneDef& s = def_.scenes[n - 1];
  const Here here{container_->as_container(), n, s};
  if (s.check.empty()) {
    run(Step::arrows(), here);
    run(Step::cues(), here);
    for (const std::string& r : s.rests) rest(r, here);
    run(Step::advance(), here);
    return;
  }
  for (const Step& step : s.check) {
    run(step, here);
    if (scene_ != n) return;  // the advance has entered the next scene
  }
}

void SceneController::remove_AllStuff() {
  _tap_sound.muteAll();
  animalLyrics->removeLyrics();
  stage_1.stage.off_frame(frame_check_);
  disarm_all();
  end_answers();
  if (homebtn->parent()) homebtn->parent()->remove_child(homebtn.get());
  scene_ = 0;
  container_ = nullptr;
  // The scene file goes with its loader: a controller left holding its root
  // would keep every animal's art alive once each song had played.
  _clip.reset();
}

}  // namespace lullabo
