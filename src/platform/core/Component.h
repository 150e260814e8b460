#pragma once
// Base of every behaviour attached to a scene object. The world calls Awake when the object is
// first live, Start once before its first Update while active, Update every frame while active
// and enabled, OnEnable/OnDisable on activation changes and OnDestroy when it goes. Pointer and
// drag handlers are called by the input system for components that declare them.

#include <memory>

#include "platform/core/PointerEvent.h"
#include "platform/core/Routine.h"

namespace engine {

class SceneObject;
class World;
class RefRemap;

class Component : public std::enable_shared_from_this<Component> {
 public:
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  // The object this component sits on; nullptr once it has been destroyed.
  SceneObject* Object() const { return object_; }
  bool Enabled() const { return enabled_; }
  // Switches Update and input on or off; fires OnEnable/OnDisable when that changes liveness.
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // True once the end-of-frame destruction removed this component.
  bool IsDestroyed() const { return destroyed_; }

  // Runs the routine at once up to its first wait; it is stopped when this component's object
  // is deactivated or destroyed. Refused (logged, empty handle) while the object is inactive
  // or the component is being destroyed.
  RoutineHandle StartRoutine(Task task);
  // Stops every routine this component started.
  void StopAllRoutines();

  // A copy of this component for Instantiate (ComponentOf provides it).
  virtual std::shared_ptr<Component> Clone() const = 0;
  // Called on a clone after Instantiate: re-point Ref fields into the cloned subtree.
  virtual void RemapRefs(const RefRemap& remap);

  // Which pointer handlers this component implements (PointerEvents bits).
  virtual unsigned HandledPointerEvents() const { return PointerEvents::None; }
  // Whether this component makes its object's rectangle catch pointers.
  virtual bool IsRaycastTarget() const { return HandledPointerEvents() != PointerEvents::None; }
  // Whether the object's children are seen and touched only inside the object's rectangle.
  virtual bool ClipsChildren() const { return false; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  Component() = default;
  // Copies the settings only (the enabled flag); a copy starts unattached and un-awoken.
  Component(const Component& other);

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered and OnDisable not yet
  bool tearingDown_ = false;  // OnDisable/OnDestroy of its destruction are running
  bool destroyed_ = false;
};

}  // namespace engine
