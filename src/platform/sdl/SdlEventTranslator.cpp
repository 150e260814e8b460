/*
 * Turns one SDL event into at most one InputAction, with pointer positions converted to design
 * coordinates through the LetterBox. State carries over between calls: mouseDown_ makes presses
 * and releases alternate, and fingers_ ties each touching finger to a small pointer id from its
 * down event to its up event. Events must therefore be passed in the order they arrive.
 */
#include "platform/sdl/SdlEventTranslator.h"

namespace engine::sdl {

int SdlEventTranslator::PointerForFinger(SDL_FingerID finger, bool create) {
  auto found = fingers_.find(finger);
  if (found != fingers_.end()) return found->second;
  if (!create) return -1;
  // The lowest free id, so a second finger after the first lifted reuses 1.
  int id = 1;
  // Tries 1, 2, 3 and so on against the ids in use: with 1 and 3 taken it stops at 2.
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (const auto& [f, used] : fingers_) taken = taken || used == id;
    if (!taken) break;
  }
  fingers_[finger] = id;
  return id;
}

std::optional<InputAction> SdlEventTranslator::Translate(const SDL_Event& event, const LetterBox& box) {
  InputAction action;
  switch (event.type) {
    case SDL_QUIT:
      action.kind = InputAction::Kind::Quit;
      return action;
    case SDL_WINDOWEVENT:
      // SDL sends this one for resizes made by the program as well as by the user.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        action.kind = InputAction::Kind::Resized;
        action.width = event.window.data1;
        action.height = event.window.data2;
        return action;
      }
      return std::nullopt;
    case SDL_KEYDOWN:
      // A held key sends repeated downs; only the first counts as Back.
      if (event.key.repeat == 0 &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        action.kind = InputAction::Kind::Back;
        return action;
      }
      return std::nullopt;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        action.kind = InputAction::Kind::BackReleased;
        return action;
      }
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL can also report touches as mouse events under this id; the finger cases below handle
      // them, so they would count twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A press while already held, or a release without a press, changes nothing and is dropped.
      if (down == mouseDown_) return std::nullopt;
      mouseDown_ = down;
      action.kind = down ? InputAction::Kind::PointerDown : InputAction::Kind::PointerUp;
      action.position = box.WindowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      return action;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      action.kind = InputAction::Kind::PointerMove;
      action.position = box.WindowToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      return action;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool down = event.type == SDL_FINGERDOWN;
      // Only a down event assigns an id; a move or lift of an unknown finger gets -1 and is
      // dropped.
      const int id = PointerForFinger(event.tfinger.fingerId, down);
      if (id < 0) return std::nullopt;
      action.pointerId = id;
      // Finger positions come as fractions of the window, not pixels.
      action.position = box.NormalisedToDesign(event.tfinger.x, event.tfinger.y);
      if (down) {
        action.kind = InputAction::Kind::PointerDown;
      } else if (event.type == SDL_FINGERUP) {
        action.kind = InputAction::Kind::PointerUp;
        // Frees the id for the next finger that touches.
        fingers_.erase(event.tfinger.fingerId);
      } else {
        action.kind = InputAction::Kind::PointerMove;
      }
      return action;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace engine::sdl
