/*
 * Runs the good-night screen: a sky and animals under a dimmer that darkens while a lullaby fades
 * out, after which the device may sleep. setGoodNight builds the layers and starts a chain of
 * fade_step timers, each of which sets the next until the fade is done. Taps land on an invisible
 * layer and make stars that remove themselves. leave() undoes all of it, and has to stop the
 * timers before it drops the objects they use.
 */
#include "app/good_night.h"

#include <algorithm>
#include <cmath>

#include "app/lullabo_doc.h"
#include "platform/debug.h"
#include "platform/solid_art.h"
#include "screen/layout.h"
#include "screen/stacking.h"

namespace lullabo {

// Only detaches timers and the pointer listener; taking the objects off the stage is leave()'s
// work.
GoodNightScreen::~GoodNightScreen() {
  app_.platform().loop.cancel(fade_);
  app_.stage().off_pointer(presses_);
  for (auto& t : twinkles_) app_.platform().loop.cancel(t->end);
}

void GoodNightScreen::setGoodNight() {
  Platform& p = app_.platform();
  p.audio.stop_all();
  const double w = app_._width, h = app_._height;
  app_.keep_ready("good night");  // shown now
  sky_ = app_.add_on_top(kSkySymbol);
  lay_out_sky(*sky_);
  animals_ = app_.add_on_top(kAnimalsSymbol);
  lay_out_animals(*animals_);

  dimmer = make_filled_rect(w, h, kDimColor, 1);
  dimmer->set_alpha(0);
  app_.stage().root().add_child(dimmer);
  // Over the dimmer (whatever is drawn on top takes a tap), an invisible layer takes them all.
  tapLayer = make_filled_rect(w, h, 0, 0);
  tapLayer->on_tap("twinkle", [this](const TapEvent&) { twinkle(); });
  app_.stage().root().add_child(tapLayer);

  gateBtn = app_.add_on_top("HelpBtn");
  lay_out_gate(*gateBtn);
  gateBtn->on_tap("gotoParentalLock", [this](const TapEvent&) { app_.gate().open_to(ParentalGate::kDestinationHome); });

  // twinkle() puts its star where the last press was, so each press is noted here.
  presses_ = app_.stage().on_pointer([this](PointerPhase phase, Point at) {
    if (phase == PointerPhase::kPress) last_press_ = at;
  });
  twinkle_sound_ = p.audio.library_sound(kTwinkleSound);
  // lullaby_ stays null when the sound is not there, so later uses check it; the dimming runs
  // either way.
  if (SoundPtr song = p.audio.library_sound(kLullaby)) lullaby_ = song->play(0, kLullabyPasses);
  asleep_ = false;
  started_ = p.loop.now();
  debug_line("Good night");
  fade_ = p.loop.after_ms(kFadeStepMs, lifetime_.guard([this] { fade_step(); }));
}

void GoodNightScreen::lay_out_sky(DisplayObject& sky) {
  cover_fit(sky, 1, app_.size());
  sky.set_position(app_._width / 2, app_._height / 2);
}

void GoodNightScreen::lay_out_animals(DisplayObject& animals) {
  const double w = app_._width, h = app_._height;
  const Rect b = animals.bounds_in(nullptr);
  // An object without area would divide by zero below; it keeps its scale.
  if (b.width > 0 && b.height > 0) {
    const double scale = std::min(kAnimalsWidth * w / b.width, kAnimalsHeight * h / b.height);
    animals.set_scale_x(animals.scale_x() * scale);
    animals.set_scale_y(animals.scale_y() * scale);
  }
  // Measured again because the scaling changed the bounds, which need not start at the object's
  // own origin. With w = 1000, x = 0 and bounds from -100 to 200, the centre is at 50, so x
  // becomes 450 and the animals span 350 to 650.
  const Rect a = animals.bounds_in(nullptr);
  animals.set_position(std::round(animals.x() + w / 2 - (a.x + a.width / 2)),
                       std::round(animals.y() + kAnimalsBottom * h - (a.y + a.height)));
}

void GoodNightScreen::lay_out_gate(DisplayObject& gate) {
  app_.scalingheight(gate, kGateHeight);
  gate.set_position(app_._width - gate.width() / 2 - LullaboDocClassAndroid::kMargin,
                    gate.height() / 2 + LullaboDocClassAndroid::kMargin);
}

// Pairs each symbol with the layout function setGoodNight uses, so a part is placed by the same
// rule in both.
std::vector<LullaboDocClassAndroid::Part> GoodNightScreen::parts() {
  return {{kSkySymbol, [this](DisplayObject& o) { lay_out_sky(o); }},
          {kAnimalsSymbol, [this](DisplayObject& o) { lay_out_animals(o); }},
          {"HelpBtn", [this](DisplayObject& o) { lay_out_gate(o); }}};
}

// Zero before the screen is built and again after leave().
double GoodNightScreen::dimness() const { return dimmer ? dimmer->alpha() : 0; }

void GoodNightScreen::fade_step() {
  fade_ = {};
  // Progress comes from the clock, not from counting steps, so late timers do not stretch the
  // fade. Halfway, the volume is 0.25 and the dimmer at half of kDimmest.
  const double t = std::min(1.0, to_ms(app_.platform().loop.now() - started_) / kFadeMs);
  // The level falls on a curve that sounds even to the ear: fast at first, gently into silence.
  if (lullaby_) lullaby_->set_volume((1 - t) * (1 - t));
  dimmer->set_alpha(kDimmest * t);
  if (t < 1) {
    fade_ = app_.platform().loop.after_ms(kFadeStepMs, lifetime_.guard([this] { fade_step(); }));
    return;
  }
  if (lullaby_) lullaby_->stop();
  asleep_ = true;
  app_.platform().device.allow_sleep();
  debug_line("Good night: silent, the screen may sleep");
}

void GoodNightScreen::twinkle() {
  auto t = std::make_shared<Twinkle>();
  t->star = app_.platform().library.create_or_stand_in(kTwinkleSymbol);
  app_.scalingheight(*t->star, kTwinkleHeight);
  t->star->set_position(last_press_.x, last_press_.y);
  t->star->set_mouse_enabled(false);
  Container& root = app_.stage().root();
  // Taking the dimmer's own index puts the star just beneath it, so stars darken with the scene.
  root.add_child_at(t->star, root.child_index(dimmer.get()));
  if (twinkle_sound_) {
    if (ChannelPtr c = twinkle_sound_->play(0, 1)) c->set_volume(asleep_ ? 0.3 : 0.6);
  }
  twinkles_.push_back(t);
  // The timer holds only a weak pointer: twinkles_ owns the star, and once it is dropped from
  // there the callback does nothing.
  t->end = app_.platform().loop.after_ms(kTwinkleMs, lifetime_.guard([this, weak = std::weak_ptr<Twinkle>(t)] {
    auto done = weak.lock();
    if (!done) return;
    take_off(done->star);
    std::erase(twinkles_, done);
  }));
}

void GoodNightScreen::leave() {
  // The fade must stop first, since fade_step uses `dimmer` without a check and it is reset below.
  app_.platform().loop.cancel(fade_);
  app_.stage().off_pointer(presses_);
  if (lullaby_) lullaby_->stop();
  lullaby_.reset();
  twinkle_sound_.reset();
  for (auto& t : twinkles_) {
    app_.platform().loop.cancel(t->end);
    take_off(t->star);
  }
  twinkles_.clear();
  app_.take_off(gateBtn);
  // The locals keep both layers alive until they are off the stage, while the members are already
  // empty.
  DisplayPtr layer = tapLayer, dim = dimmer;
  tapLayer.reset();
  dimmer.reset();
  app_.take_off(layer);
  app_.take_off(dim);
  app_.take_off(animals_);
  app_.take_off(sky_);
  asleep_ = false;
}

}  // namespace lullabo
