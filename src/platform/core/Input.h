#pragma once
// Pointer and key input of one world. Backends push raw events at any time; the world
// delivers them at the input step of the next frame: hit-test the topmost receiving object,
// send enter/down, enter/exit while a pointer is down, the up (and click) to the object that
// got the down wherever the pointer is, and begin-drag/drag/end-drag once past a threshold.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Key.h"
#include "platform/core/Math.h"
#include "platform/core/PointerEvent.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;
class World;

class Input {
 public:
  // Distance in design pixels a pressed pointer moves before a drag begins.
  static constexpr float kDragThreshold = 10.0f;

  // The current world's input.
  static Input& Current();

  // Backend side: screen positions in design-canvas pixels (origin top left, y down).
  void PushPointerDown(int pointerId, Vector2 screenPosition);
  void PushPointerMove(int pointerId, Vector2 screenPosition);
  void PushPointerUp(int pointerId, Vector2 screenPosition);
  // A key pressed for one frame (a driver's tap of the back key, say).
  void PushKeyDown(Key key);
  // A key going down or up on a keyboard: it is reported down in every frame it is held.
  void PushKeyHeld(Key key, bool down);

  // Number of pointers now down.
  int TouchCount() const;
  // Screen position of the pointer that has been down longest; none when nothing is down.
  std::optional<Vector2> FirstTouchPosition() const;
  // Last position any pointer reported, depth 0 (the mouse on the desktop).
  Vector3 MousePosition() const { return Vector3(lastPosition_, 0.0f); }
  // Whether the key is reported down in this frame: pressed in it, or still held.
  bool GetKeyDown(Key key) const;
  bool IsPointerDown(int pointerId) const;
  // Presses delivered so far, and the screen position of the latest: a receiver can tell that a
  // press went somewhere else.
  std::int64_t PressCount() const { return nextDownOrder_; }
  Vector2 LastPressPosition() const { return lastPressPosition_; }

  // World side: hands the queued events to their receivers (the input step of a frame).
  void DeliverQueued(World& world);

 private:
  enum class EventKind { Down, Move, Up, Key, KeyHeld, KeyReleased };
  struct QueuedEvent {
    EventKind kind;
    int pointerId;
    Vector2 position;
    Key key;
  };
  struct PointerState {
    Vector2 position;
    Vector2 pressPosition;
    std::int64_t downOrder = 0;
    Ref<SceneObject> pressed;       // got the down; gets the up
    Ref<SceneObject> clickHandler;  // gets the click if the release lands on it
    Ref<SceneObject> dragHandler;   // gets the drag events
    bool dragging = false;
    std::vector<Ref<SceneObject>> hovered;  // entered objects, innermost first
  };

  void HandleDown(World& world, int pointerId, Vector2 position);
  void HandleMove(World& world, int pointerId, Vector2 position);
  void HandleUp(World& world, int pointerId, Vector2 position);
  void UpdateHover(PointerState& pointer, SceneObject* hit, const PointerEvent& event);

  std::vector<QueuedEvent> queue_;
  std::map<int, PointerState> pointers_;
  std::vector<Key> keysThisFrame_;
  std::vector<Key> heldKeys_;
  Vector2 lastPosition_;
  Vector2 lastPressPosition_;
  std::int64_t nextDownOrder_ = 0;
};

}  // namespace engine
