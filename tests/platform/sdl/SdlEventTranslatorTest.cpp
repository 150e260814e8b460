/*
 * Feeds hand-made SDL events to the translator and checks the input actions that come out, or that
 * none does. Positions go from window pixels, or from a finger's fractions of the window, through
 * the letter box into a 1080 by 1920 canvas. The translator keeps state between calls, such as
 * which finger owns which pointer id, so the order of events within a test matters.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

using Kind = InputAction::Kind;

// SDL_Event is a union, so motion and button events must fill their own member; the button
// argument is ignored for motion.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// SDL gives touch coordinates as fractions of the window, 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0, bool up = false) {
  SDL_Event event{};
  event.type = up ? SDL_KEYUP : SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

class SdlEventTranslatorTest : public testing::Test {
 protected:
  SdlEventTranslator translator;
  // The scale is the smaller of 1000 / 1080 and 960 / 1920, and the bars are (1000 - 540) / 2
  // wide.
  LetterBox box{1000, 960};  // scale 0.5, bars of 230 px left and right
};

TEST_F(SdlEventTranslatorTest, MouseMapsThroughTheLetterBoxToPointerZero) {
  // (500 - 230) / 0.5 = 540 and 480 / 0.5 = 960, the middle of the canvas.
  auto down = translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480), box);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, Kind::PointerDown);
  EXPECT_EQ(down->pointerId, 0);
  EXPECT_FLOAT_EQ(down->position.x, 540.0f);
  EXPECT_FLOAT_EQ(down->position.y, 960.0f);
  // A second press without a release, and other buttons, add nothing.
  EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480), box));
  EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 500, 480, 0, SDL_BUTTON_RIGHT), box));
  auto move = translator.Translate(Mouse(SDL_MOUSEMOTION, 230, 0), box);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->kind, Kind::PointerMove);
  EXPECT_FLOAT_EQ(move->position.x, 0.0f);
  // No button is held after this release, so the press refused below fails on its touch source,
  // not as a repeat.
  auto up = translator.Translate(Mouse(SDL_MOUSEBUTTONUP, 770, 960), box);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, Kind::PointerUp);
  EXPECT_FLOAT_EQ(up->position.x, 1080.0f);
  EXPECT_FLOAT_EQ(up->position.y, 1920.0f);
  // Mouse events that SDL made up from touches are dropped; the finger events carry them.
  EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), box));
  EXPECT_FALSE(translator.Translate(Mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID), box));
}

TEST_F(SdlEventTranslatorTest, FingersGetTheirOwnPointerIdsUntilTheyLift) {
  auto first = translator.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), box);
  // 0.23 of 1000 is pixel 230, the canvas's left edge. Finger ids count from 1 because the mouse
  // holds 0.
  auto second = translator.Translate(Finger(SDL_FINGERDOWN, 12, 0.23f, 0.0f), box);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->pointerId, 1);
  EXPECT_EQ(second->pointerId, 2);
  EXPECT_FLOAT_EQ(first->position.x, 540.0f);
  EXPECT_FLOAT_EQ(first->position.y, 960.0f);
  auto moved = translator.Translate(Finger(SDL_FINGERMOTION, 12, 0.5f, 0.25f), box);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->kind, Kind::PointerMove);
  EXPECT_EQ(moved->pointerId, 2);
  // Finger 12 stays down and keeps id 2, so id 1 is the one that becomes free.
  auto lifted = translator.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), box);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(lifted->kind, Kind::PointerUp);
  EXPECT_EQ(lifted->pointerId, 1);
  // A finger never seen going down is ignored; a new finger reuses the freed id.
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f), box));
  EXPECT_EQ(translator.Translate(Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f), box)->pointerId, 1);
}

TEST_F(SdlEventTranslatorTest, EscapeIsBackAndClosingQuits) {
  auto back = translator.Translate(Key(SDLK_ESCAPE), box);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->kind, Kind::Back);
  EXPECT_FALSE(translator.Translate(Key(SDLK_ESCAPE, 1), box));  // held key repeats are not new presses
  EXPECT_EQ(translator.Translate(Key(SDLK_ESCAPE, 0, true), box)->kind, Kind::BackReleased);
  EXPECT_FALSE(translator.Translate(Key(SDLK_a), box));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(translator.Translate(quit, box)->kind, Kind::Quit);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 720;
  resize.window.data2 = 1280;
  // The box still describes the old window; the new size comes from the event.
  auto resized = translator.Translate(resize, box);
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->kind, Kind::Resized);
  EXPECT_EQ(resized->width, 720);
}

}  // namespace
}  // namespace engine::sdl
