#pragma once
// Finds references a clone left pointing into its original. While an audit exists (tests make
// one), Instantiate notes every Ref copied with a component of the clone and, once the clone's
// lists were applied, reports each one that still targets the original subtree. It needs no
// list of its own, so a field a component forgot to list in ENGINE_REFS shows up here.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;
class RefRemap;
class SceneObject;

class CloneAudit final : private detail::RefCopyWatch {
 public:
  struct Leak {
    std::string component;  // the component's type, as the compiler names it
    std::string object;     // the cloned object it sits on
  };

  CloneAudit();
  ~CloneAudit();
  CloneAudit(const CloneAudit&) = delete;
  CloneAudit& operator=(const CloneAudit&) = delete;

  // The audit of this thread, or nullptr.
  static CloneAudit* Current();
  // Every reference found so far that a clone kept pointing into its original.
  const std::vector<Leak>& Leaks() const { return leaks_; }

  // Instantiate's side: around each component copy, and once the clone was remapped.
  void BeginCopy(const Component& original, const SceneObject& object);
  void EndCopy();
  void Check(const RefRemap& remap);

 private:
  struct Seen {
    const void* ref;
    const void* (*target)(const void*);
    Leak where;
  };
  void Saw(const void* ref, const void* (*target)(const void* ref)) override;

  CloneAudit* previous_;
  std::pair<const char*, const char*> stack_;
  Leak copying_;
  std::vector<Seen> seen_;
  std::vector<Leak> leaks_;
};

}  // namespace engine
