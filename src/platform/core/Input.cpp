/*
 * Turns raw pointer and key events into handler calls on scene objects. The Push methods only
 * queue; DeliverQueued empties the queue once per frame, in order, and is where handlers run. A
 * pointer has an entry in pointers_ from its down to its up, and the press, click and drag targets
 * chosen at the down stay with it until then. Handlers can change the scene, so targets are kept
 * as Refs and looked up again before each call.
 */
#include "platform/core/Input.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/HitTester.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// The nearest object from `from` upwards with a live component handling one of `events`.
SceneObject* FindHandler(SceneObject* from, unsigned events) {
  // An object without a fitting live component passes the search on to its parent, so a press on a
  // button's label reaches the button. Here events may combine several bits, and one match is
  // enough.
  for (SceneObject* node = from; node != nullptr; node = node->Parent().Get()) {
    for (int i = 0; i < node->ComponentCount(); ++i) {
      const Component* component = node->ComponentAt(i);
      if (component->IsActiveAndEnabled() && (component->HandledPointerEvents() & events) != 0) return node;
    }
  }
  return nullptr;
}

// Calls the handler for `event` on every live component of target that declares it.
void Send(const Ref<SceneObject>& target, unsigned event, const PointerEvent& data) {
  SceneObject* object = target.Get();
  if (object == nullptr) return;
  // Receivers are gathered before the first call because a handler may add or remove components
  // while the list is walked. Each is checked again before its turn, so one that an earlier
  // handler disabled is passed over.
  std::vector<Ref<Component>> receivers;
  for (int i = 0; i < object->ComponentCount(); ++i) {
    Component* component = object->ComponentAt(i);
    if (component->IsActiveAndEnabled() && (component->HandledPointerEvents() & event) != 0) receivers.emplace_back(component);
  }
  for (const auto& receiver : receivers) {
    Component* component = receiver.Get();
    if (component == nullptr || !component->IsActiveAndEnabled()) continue;
    // Expects exactly one event bit; a combination would match no case and call nothing.
    switch (event) {
      case PointerEvents::Down: component->OnPointerDown(data); break;
      case PointerEvents::Up: component->OnPointerUp(data); break;
      case PointerEvents::Enter: component->OnPointerEnter(data); break;
      case PointerEvents::Exit: component->OnPointerExit(data); break;
      case PointerEvents::Click: component->OnPointerClick(data); break;
      case PointerEvents::BeginDrag: component->OnBeginDrag(data); break;
      case PointerEvents::Drag: component->OnDrag(data); break;
      case PointerEvents::EndDrag: component->OnEndDrag(data); break;
      default: break;
    }
  }
}

// With a 1080 by 1920 canvas, screen (0, 0) is tested as world (-540, 960).
SceneObject* HitAt(World& world, Vector2 screen) {
  const Vector3 point = Camera::Main().ScreenToWorld(Vector3(screen, 0.0f));
  return HitTester::Topmost(world, point.XY());
}

// An empty Ref would compare equal to a null object, so callers make sure theirs is set first.
bool Contains(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
  return std::any_of(list.begin(), list.end(), [object](const auto& ref) { return ref.Get() == object; });
}

}  // namespace

Input& Input::Current() { return World::Current().GetInput(); }

void Input::PushPointerDown(int pointerId, Vector2 screenPosition) {
  // The key is only filler for pointer events, as the pointer id and position are for key events:
  // DeliverQueued does not read them for those kinds.
  queue_.push_back({EventKind::Down, pointerId, screenPosition, Key::Back});
}
void Input::PushPointerMove(int pointerId, Vector2 screenPosition) {
  queue_.push_back({EventKind::Move, pointerId, screenPosition, Key::Back});
}
void Input::PushPointerUp(int pointerId, Vector2 screenPosition) {
  queue_.push_back({EventKind::Up, pointerId, screenPosition, Key::Back});
}
void Input::PushKeyDown(Key key) { queue_.push_back({EventKind::Key, 0, {}, key}); }

void Input::PushKeyHeld(Key key, bool down) {
  queue_.push_back({down ? EventKind::KeyHeld : EventKind::KeyReleased, 0, {}, key});
}

// Counts pointers whose down was delivered and whose up was not; queued events do not show yet.
int Input::TouchCount() const { return static_cast<int>(pointers_.size()); }

// The pointer held longest, by order of press and not by id: if 0 and 1 go down, then 0 lifts and
// presses again, the answer is 1.
std::optional<Vector2> Input::FirstTouchPosition() const {
  const PointerState* first = nullptr;
  for (const auto& [id, pointer] : pointers_) {
    if (first == nullptr || pointer.downOrder < first->downOrder) first = &pointer;
  }
  if (first == nullptr) return std::nullopt;
  return first->position;
}

bool Input::GetKeyDown(Key key) const {
  return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

bool Input::IsPointerDown(int pointerId) const { return pointers_.contains(pointerId); }

void Input::DeliverQueued(World& world) {
  // Cleared before anything is delivered, so GetKeyDown speaks of the current frame only.
  keysThisFrame_.clear();
  // Handlers may push more events (a test driver, say); those wait for the next frame.
  const auto events = std::exchange(queue_, {});
  for (const auto& event : events) {
    switch (event.kind) {
      case EventKind::Down: HandleDown(world, event.pointerId, event.position); break;
      case EventKind::Move: HandleMove(world, event.pointerId, event.position); break;
      case EventKind::Up: HandleUp(world, event.pointerId, event.position); break;
      case EventKind::Key: keysThisFrame_.push_back(event.key); break;
      // The key is noted for this frame as well as held, so a press and release that arrive
      // together are still seen for one frame.
      case EventKind::KeyHeld:
        if (std::find(heldKeys_.begin(), heldKeys_.end(), event.key) == heldKeys_.end()) heldKeys_.push_back(event.key);
        keysThisFrame_.push_back(event.key);
        break;
      case EventKind::KeyReleased: std::erase(heldKeys_, event.key); break;
    }
  }
  // A key still held from an earlier frame counts as down in this one too.
  for (Key key : heldKeys_) {
    if (std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) == keysThisFrame_.end()) keysThisFrame_.push_back(key);
  }
}

// Compares the objects under the pointer, from the hit up to its root, with those of the last
// event. Moving between two children of one panel sends Exit to the first and Enter to the second,
// and nothing to the panel. A null hit leaves everything.
void Input::UpdateHover(PointerState& pointer, SceneObject* hit, const PointerEvent& event) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* node = hit; node != nullptr; node = node->Parent().Get()) chain.emplace_back(node);
  const auto previous = std::exchange(pointer.hovered, chain);
  for (const auto& old : previous) {
    if (old && !Contains(chain, old.Get())) Send(old, PointerEvents::Exit, event);
  }
  for (const auto& now : chain) {
    if (now && !Contains(previous, now.Get())) Send(now, PointerEvents::Enter, event);
  }
}

void Input::HandleDown(World& world, int pointerId, Vector2 position) {
  lastPosition_ = position;
  if (pointers_.contains(pointerId)) return;  // a repeated down of a pointer already down
  PointerState& pointer = pointers_[pointerId];
  pointer.position = position;
  pointer.pressPosition = position;
  pointer.downOrder = nextDownOrder_++;
  lastPressPosition_ = position;
  SceneObject* hit = HitAt(world, position);
  const PointerEvent event{pointerId, position, {}, position};
  // Enter goes out before the handlers are looked up, so a component switched on or off by an
  // Enter handler is judged in its new state.
  UpdateHover(pointer, hit, event);
  // The three targets are searched separately and may differ: in a scrolling list, a button can
  // take the press and click while the list takes the drag. An object that handles only Click
  // still takes the press, which keeps Down from a parent behind it.
  pointer.pressed = Ref<SceneObject>(FindHandler(hit, PointerEvents::Down | PointerEvents::Up | PointerEvents::Click));
  pointer.clickHandler = Ref<SceneObject>(FindHandler(hit, PointerEvents::Click));
  pointer.dragHandler = Ref<SceneObject>(FindHandler(hit, PointerEvents::AnyDrag));
  Send(pointer.pressed, PointerEvents::Down, event);
}

void Input::HandleMove(World& world, int pointerId, Vector2 position) {
  lastPosition_ = position;
  auto found = pointers_.find(pointerId);
  if (found == pointers_.end()) return;  // hovering without a press sends nothing
  PointerState& pointer = found->second;
  // Built before the stored position is replaced, since the delta is measured from it: (10, 10) to
  // (14, 12) gives (4, 2).
  const PointerEvent event{pointerId, position, position - pointer.position, pointer.pressPosition};
  pointer.position = position;
  UpdateHover(pointer, HitAt(world, position), event);
  // Without a drag handler the click is kept however far the pointer strays; HandleUp then decides
  // by where it is released.
  if (!pointer.dragHandler) return;
  // Distance is taken from the press point, so many small moves add up to a drag. The move that
  // crosses the threshold sends BeginDrag and then Drag with the same event, whose delta covers
  // that move alone. Once begun, the drag lasts until the up, even if the pointer returns.
  if (!pointer.dragging && Vector2::Distance(position, pointer.pressPosition) >= kDragThreshold) {
    pointer.dragging = true;
    pointer.clickHandler.Reset();  // a drag is not a click
    Send(pointer.dragHandler, PointerEvents::BeginDrag, event);
  }
  if (pointer.dragging) Send(pointer.dragHandler, PointerEvents::Drag, event);
}

void Input::HandleUp(World& world, int pointerId, Vector2 position) {
  lastPosition_ = position;
  auto found = pointers_.find(pointerId);
  if (found == pointers_.end()) return;
  // The state is taken out first, so handlers called below no longer find this pointer in
  // TouchCount or IsPointerDown.
  PointerState pointer = std::move(found->second);
  pointers_.erase(found);
  const PointerEvent event{pointerId, position, position - pointer.position, pointer.pressPosition};
  SceneObject* hit = HitAt(world, position);
  Send(pointer.pressed, PointerEvents::Up, event);
  // A click needs the release to lead to the same handler as the press, though the object hit may
  // be another child of it. The search runs after Up was sent, so a handler disabled by
  // OnPointerUp gets no click. After a drag clickHandler is empty, so Click and EndDrag do not
  // both occur.
  if (pointer.clickHandler && FindHandler(hit, PointerEvents::Click) == pointer.clickHandler.Get()) {
    Send(pointer.clickHandler, PointerEvents::Click, event);
  }
  if (pointer.dragging) Send(pointer.dragHandler, PointerEvents::EndDrag, event);
  // Lifting ends the hover too: whatever was entered by the last down or move gets its Exit, after
  // all other events.
  for (const auto& entered : pointer.hovered) Send(entered, PointerEvents::Exit, event);
}

}  // namespace engine
