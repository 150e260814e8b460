#include "platform/core/RefRemap.h"

namespace engine {

SceneObject* RefRemap::MappedObject(const SceneObject* original) const {
  auto found = objects_.find(original);
  return found == objects_.end() ? nullptr : found->second;
}

Component* RefRemap::MappedComponent(const Component* original) const {
  auto found = components_.find(original);
  return found == components_.end() ? nullptr : found->second;
}

}  // namespace engine
