/*
 * Records pairs of original and clone and looks them up; an original without a pair gives nullptr,
 * which makes Remap leave that Ref alone.
 */
#include "platform/core/RefRemap.h"

#include "platform/core/SceneObject.h"

namespace engine {

SceneObject* RefRemap::MappedObject(const SceneObject* original) const {
  auto found = objects_.find(original);
  return found == objects_.end() ? nullptr : found->second;
}

void RefRemap::Add(const SceneObject* original, SceneObject* clone) {
  objects_[original] = clone;
  originals_.insert(detail::Identity(original));
  originals_.insert(static_cast<const void*>(original));
}

void RefRemap::Add(const Component* original, Component* clone) {
  components_[original] = clone;
  // Both the whole object's address and the base pointer's go in, so IsOriginal recognises the
  // component by either one.
  originals_.insert(detail::Identity(original));
  originals_.insert(static_cast<const void*>(original));
}

Component* RefRemap::MappedComponent(const Component* original) const {
  auto found = components_.find(original);
  return found == components_.end() ? nullptr : found->second;
}

}  // namespace engine
