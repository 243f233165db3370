// SDL mouse and touch events become one tap per press, from the first pointer only.
#include "platform/sdl/pointer_input.h"

#include <gtest/gtest.h>

#include "../platform/fixtures.h"
#include "platform/graphic.h"

namespace lullabo {
namespace {

// `which` tells a real mouse (0 here) from events SDL derives from a touch, which carry
// SDL_TOUCH_MOUSEID. Motion and button events use different members of the SDL_Event union, so
// `type` decides which one is filled.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

// x and y are fractions of the window, not pixels. The default `touch` of 7 merely has to differ
// from SDL_MOUSE_TOUCHID, which marks touches SDL derives from the mouse.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x, e.tfinger.y = y, e.tfinger.fingerId = id, e.tfinger.touchId = touch;
  return e;
}

class PointerInputTest : public ::testing::Test, protected test::StageFixture {
 protected:
  PointerInput input{stage};
  int taps = 0;
  std::vector<Point> moves;
  void SetUp() override {
    // The box covers 1024 x 768, so every press in these tests lands on it and can count as a tap.
    auto box = std::make_shared<Graphic>(std::make_shared<test::BoxArt>(Rect::from(0, 0, 1024, 768)));
    box->on_tap("count", [this](const TapEvent&) { ++taps; });
    stage.root().add_child(box);
    stage.on_pointer([this](PointerPhase phase, Point p) {
      if (phase == PointerPhase::kMove) moves.push_back(p);
    });
  }
  void feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) input.handle(e);
  }
};

TEST_F(PointerInputTest, ATouchAndTheMouseEventsSdlMakesFromItAreOneTap) {
  // Each touch is followed by its mouse twin at the same place: 0.5 * 1024 = 512 and 0.25 * 768 =
  // 192. A twin let through would show as a second entry in `moves`.
  feed({finger(SDL_FINGERDOWN, 0.5f, 0.5f), mouse(SDL_MOUSEBUTTONDOWN, 512, 384, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERMOTION, 0.5f, 0.25f), mouse(SDL_MOUSEMOTION, 512, 192, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERUP, 0.5f, 0.25f), mouse(SDL_MOUSEBUTTONUP, 512, 192, SDL_TOUCH_MOUSEID)});
  EXPECT_EQ(taps, 1);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_DOUBLE_EQ(moves[0].x, 512);  // touch fractions scaled to the stage
  EXPECT_DOUBLE_EQ(moves[0].y, 192);
}

TEST_F(PointerInputTest, AMouseClickAndTheTouchesMadeFromItAreOneTap) {
  // The derived finger-up arrives after the real button is released, so it must not count as
  // another gesture.
  feed({mouse(SDL_MOUSEBUTTONDOWN, 10, 10), finger(SDL_FINGERDOWN, 0.01f, 0.01f, 0, SDL_MOUSE_TOUCHID),
        mouse(SDL_MOUSEMOTION, 12, 30), mouse(SDL_MOUSEBUTTONUP, 12, 30),
        finger(SDL_FINGERUP, 0.01f, 0.01f, 0, SDL_MOUSE_TOUCHID)});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(moves.size(), 1u);
}

TEST_F(PointerInputTest, OnlyTheFirstFingerCountsAndMovesWithoutAPressAreIgnored) {
  feed({mouse(SDL_MOUSEMOTION, 5, 5),                                                  // hovering
        finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2),  // a second finger
        finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2), finger(SDL_FINGERUP, 0.9f, 0.9f, 2),
        mouse(SDL_MOUSEBUTTONDOWN, 10, 10), mouse(SDL_MOUSEBUTTONUP, 10, 10),  // the mouse while a finger is down
        finger(SDL_FINGERUP, 0.1f, 0.1f, 1)});
  // The one tap is finger 1's, which goes down and up at the same place around all the other
  // events.
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(moves.empty());
}

}  // namespace
}  // namespace lullabo
