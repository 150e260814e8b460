#pragma once
// Turns SDL events into the engine's input actions in design-canvas pixels: the left mouse
// button is pointer 0, each finger gets its own pointer id from 1 up, Escape (and the Android
// back key) is the back key, and closing the window asks to quit. Touch-emulated mouse events
// are dropped so a tap on a touch screen is not delivered twice.

#include "platform/sdl/LetterBox.h"

#include <SDL2/SDL_events.h>

#include <map>
#include <optional>

namespace engine::sdl {

struct InputAction {
  enum class Kind { PointerDown, PointerMove, PointerUp, Back, BackReleased, Quit, Resized };
  Kind kind = Kind::PointerMove;
  int pointerId = 0;
  DesignPoint position;
  int width = 0;  // new window size for Resized
  int height = 0;
};

class SdlEventTranslator {
 public:
  // The action for event under the current letter box, or none for events the game ignores.
  std::optional<InputAction> Translate(const SDL_Event& event, const LetterBox& box);

 private:
  int PointerForFinger(SDL_FingerID finger, bool create);

  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
