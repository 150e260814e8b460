#pragma once
// The mapping Instantiate hands to each cloned component: a Ref into the original subtree is
// re-pointed at the matching object or component of the clone; any other Ref is kept.
//
// A component lists its references once, in its .cpp, with ENGINE_REFS(Type, field, ...): each
// field is a Ref, a std::vector of Refs, or a value (or vector of values) with its own
// RemapRefs(const RefRemap&). A clone audit in the tests finds any Ref a list forgot.

#include <type_traits>
#include <unordered_map>
#include <unordered_set>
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
  void Remap(std::vector<T>& values) const {
    for (auto& value : values) Remap(value);
  }
  // A plain value that holds references of its own (an entry of a list, say).
  template <class T>
    requires requires(T& value, const RefRemap& remap) { value.RemapRefs(remap); }
  void Remap(T& value) const {
    value.RemapRefs(*this);
  }
  template <class... Fields>
  void RemapAll(Fields&... fields) const {
    (Remap(fields), ...);
  }

  // The clone's counterpart of original, or nullptr when original is outside the clone.
  SceneObject* MappedObject(const SceneObject* original) const;
  Component* MappedComponent(const Component* original) const;

  void Add(const SceneObject* original, SceneObject* clone);
  void Add(const Component* original, Component* clone);
  // True when identity (the whole object's address) is an object or component of the original.
  bool IsOriginal(const void* identity) const { return originals_.contains(identity); }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
  std::unordered_set<const void*> originals_;
};

}  // namespace engine

// The one list of a component's Ref fields that a clone re-points; it defines Type::RemapRefs
// (declared in the class as `void RemapRefs(const engine::RefRemap& remap) override;`).
#define ENGINE_REFS(Type, ...) \
  void Type::RemapRefs(const engine::RefRemap& engineRemap) { engineRemap.RemapAll(__VA_ARGS__); }
