#pragma once
// The mapping Instantiate hands to each cloned component: a Ref into the original subtree is
// re-pointed at the matching object or component of the clone; any other Ref is kept.

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;

class RefRemap {
 public:
  // Re-points ref when it targets something inside the cloned original.
  template <class T>
  void Remap(Ref<T>& ref) const {
    T* old = ref.Get();
    if (old == nullptr) return;
    if constexpr (std::is_same_v<T, SceneObject>) {
      if (SceneObject* mapped = MappedObject(old)) ref = Ref<T>(mapped);
    } else {
      if (Component* mapped = MappedComponent(static_cast<Component*>(old))) {
        if (T* typed = dynamic_cast<T*>(mapped)) ref = Ref<T>(typed);
      }
    }
  }
  template <class T>
  void Remap(std::vector<Ref<T>>& refs) const {
    for (auto& ref : refs) Remap(ref);
  }

  // The clone's counterpart of original, or nullptr when original is outside the clone.
  SceneObject* MappedObject(const SceneObject* original) const;
  Component* MappedComponent(const Component* original) const;

  void Add(const SceneObject* original, SceneObject* clone) { objects_[original] = clone; }
  void Add(const Component* original, Component* clone) { components_[original] = clone; }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
