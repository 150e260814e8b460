#pragma once
// What a pointer handler is told: which pointer, where it is on the screen (design-canvas
// pixels, origin top left, y down) and how far it moved since its previous event.

#include "platform/core/Math.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;
  Vector2 screenPosition;
  Vector2 delta;
  // Where this pointer went down.
  Vector2 pressPosition;
};

// Bits a component returns from HandledPointerEvents() to say which handlers it implements.
namespace PointerEvents {
inline constexpr unsigned None = 0;
inline constexpr unsigned Down = 1u << 0;
inline constexpr unsigned Up = 1u << 1;
inline constexpr unsigned Enter = 1u << 2;
inline constexpr unsigned Exit = 1u << 3;
inline constexpr unsigned Click = 1u << 4;
inline constexpr unsigned BeginDrag = 1u << 5;
inline constexpr unsigned Drag = 1u << 6;
inline constexpr unsigned EndDrag = 1u << 7;
inline constexpr unsigned AnyDrag = BeginDrag | Drag | EndDrag;
}  // namespace PointerEvents

}  // namespace engine
