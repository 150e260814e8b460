// World: destruction at the end of a frame, after a delay, and of whole subtrees.

#include <algorithm>
#include <utility>

#include "platform/core/World.h"

namespace engine {

// An object has at most one pending entry, and a repeated request can only move it earlier. Asked
// at 1.0 s with delay 2, the deadline is 3.0; asked again at 1.5 s with delay 0.5, it becomes 2.0.
// A null object is ignored and a negative delay counts as zero.
void World::Destroy(Ref<SceneObject> object, float delay) {
  SceneObject* target = object.Get();
  if (target == nullptr) return;
  const double deadline = clock_->Time() + std::max(0.0f, delay);
  for (auto& pending : pendingDestroys_) {
    if (pending.object.lock().get() == target) {
      pending.deadline = std::min(pending.deadline, deadline);
      // A requestFrame of -1 makes the entry due at the next RunDestroys, whatever its deadline.
      if (delay <= 0.0f) pending.requestFrame = -1;
      return;
    }
  }
  target->destroyPending_ = true;
  // The entry is weak, so it does not keep the object alive.
  pendingDestroys_.push_back({target->weak_from_this(), {}, deadline, delay <= 0.0f ? -1 : clock_->FrameCount()});
}

void World::Destroy(Ref<Component> component, float delay) {
  Component* target = component.Get();
  if (target == nullptr) return;
  const double deadline = clock_->Time() + std::max(0.0f, delay);
  for (auto& pending : pendingDestroys_) {
    if (pending.component.lock().get() == target) {
      pending.deadline = std::min(pending.deadline, deadline);
      if (delay <= 0.0f) pending.requestFrame = -1;
      return;
    }
  }
  pendingDestroys_.push_back({{}, target->weak_from_this(), deadline, delay <= 0.0f ? -1 : clock_->FrameCount()});
}

// Runs each component's shutdown once: OnDisable if it was live, then its routines stop, then
// OnDestroy if it was awoken. tearingDown_ is set before the callbacks, so one that leads back
// here returns at once.
void World::TearDownComponent(Component& component) {
  if (component.destroyed_ || component.tearingDown_) return;
  component.tearingDown_ = true;
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  routines_.StopOwnedBy(component);
  if (component.awoken_) component.OnDestroy();
  component.destroyed_ = true;
  creationOrderStale_ = true;
}

void World::RemoveComponent(Component& component) {
  SceneObject* object = component.object_;
  // object->components_ may hold the last other reference, and component is still used after the
  // erase.
  auto keepAlive = component.shared_from_this();
  TearDownComponent(component);
  if (object != nullptr) std::erase(object->components_, keepAlive);
  component.object_ = nullptr;
}

void World::RemoveObject(SceneObject& object) {
  if (object.destroyed_) return;
  auto keepAlive = object.shared_from_this();
  object.destroyPending_ = true;
  // Tear the whole subtree down first (parents before children), then detach it.
  std::vector<SceneObject*> order{&object};
  // Breadth first, by index because order grows during the loop: children A and B, with A1 under
  // A, give object, A, B, A1.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (const auto& child : order[i]->children_) order.push_back(child.get());
  }
  std::vector<std::shared_ptr<SceneObject>> subtree;
  // Strong references keep each node alive through the handlers called below.
  for (SceneObject* node : order) subtree.push_back(node->shared_from_this());
  for (const auto& node : subtree) {
    const auto components = node->components_;
    for (const auto& component : components) TearDownComponent(*component);
  }
  // A separate pass, so that during OnDestroy no object of the subtree is marked destroyed yet and
  // components still know their object.
  for (const auto& node : subtree) {
    node->destroyed_ = true;
    for (const auto& component : node->components_) component->object_ = nullptr;
  }
  // Only the top is detached; descendants stay linked beneath it.
  std::erase(SiblingsOf(object), keepAlive);
}

void World::RunDestroys() {
  const auto frame = clock_->FrameCount();
  const double now = clock_->Time();
  // OnDestroy may destroy more; those go in this same pass.
  for (;;) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& pending : pendingDestroys_) {
      // A delayed entry waits for a later frame than its request, even if the delay is tiny. The
      // tolerance keeps rounding in the summed deadline from costing an extra frame.
      const bool ready = pending.requestFrame < 0 ||
                         (frame > pending.requestFrame && now + RoutineScheduler::kTimeTolerance >= pending.deadline);
      (ready ? due : later).push_back(std::move(pending));
    }
    // Stored before the handlers run, so requests they make land in the new list and are seen by
    // the next turn of the loop.
    pendingDestroys_ = std::move(later);
    if (due.empty()) break;
    for (const auto& pending : due) {
      if (auto object = pending.object.lock()) RemoveObject(*object);
      if (auto component = pending.component.lock()) RemoveComponent(*component);
    }
  }
  // Walking every component each frame to find none gone was a fifth of a play frame's update.
  if (!std::exchange(creationOrderStale_, false)) return;
  // Erasing keeps the remaining entries in sequence, so the Update order does not change.
  std::erase_if(creationOrder_, [](const auto& weak) {
    auto component = weak.lock();
    return !component || component->destroyed_;
  });
}

}  // namespace engine
