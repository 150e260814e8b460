/*
 * Ties a component's enabled flag and routines to its scene object. Most calls check object_
 * first, because a component may not be attached to one.
 */
#include "platform/core/Component.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace engine {

// A copy takes over only the enabled flag; the shared_from_this base starts fresh, since the copy
// has its own owners.
Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_ != nullptr) object_->RefreshLiveness();
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ != nullptr && object_->ActiveInHierarchy();
}

// A refused start logs the reason and returns an empty handle. The null test comes first because
// the later ones use object_.
RoutineHandle Component::StartRoutine(Task task) {
  if (object_ == nullptr || destroyed_ || tearingDown_) {
    Log::Write("Routine not started: " + (object_ ? object_->Path() : std::string("a component")) +
               " is being destroyed");
    return {};
  }
  if (!object_->ActiveInHierarchy()) {
    Log::Write("Routine not started: " + object_->Path() + " is inactive");
    return {};
  }
  // Passing this as owner lets StopAllRoutines find the routine again.
  return object_->GetWorld().Routines().Start(this, std::move(task));
}

void Component::StopAllRoutines() {
  if (object_ == nullptr) return;
  object_->GetWorld().Routines().StopOwnedBy(*this);
}

void Component::RemapRefs(const RefRemap&) {}

}  // namespace engine
