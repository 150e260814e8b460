/*
 * Collects the Refs copied between BeginCopy and EndCopy, then has Check test where they point.
 * BeginCopy installs the audit as the copy watch, Saw records each Ref's address with the
 * component being copied, and Check turns those still aimed at an original into leaks. The current
 * audit is kept per thread.
 */
#include "platform/core/CloneAudit.h"

#include <cxxabi.h>
#include <pthread.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

namespace engine {
namespace {

thread_local CloneAudit* g_current = nullptr;

// __cxa_demangle allocates with malloc, hence std::free; on failure the raw type name is used.
std::string ReadableName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The calling thread's stack. A Ref copied onto it during a component copy is a temporary of
// some copy constructor, gone before the check, and no field of the clone.
std::pair<const char*, const char*> ThreadStack() {
  pthread_attr_t attributes;
  void* base = nullptr;
  std::size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return {nullptr, nullptr};
  pthread_attr_getstack(&attributes, &base, &size);
  pthread_attr_destroy(&attributes);
  return {static_cast<const char*>(base), static_cast<const char*>(base) + size};
}

}  // namespace

CloneAudit::CloneAudit() : previous_(g_current), stack_(ThreadStack()) { g_current = this; }

// Restores the audit that was current before, so nested audits must end in reverse order.
CloneAudit::~CloneAudit() {
  EndCopy();
  g_current = previous_;
}

CloneAudit* CloneAudit::Current() { return g_current; }

void CloneAudit::BeginCopy(const Component& original, const SceneObject& object) {
  copying_ = Leak{ReadableName(typeid(original)), object.Name()};
  detail::g_refCopyWatch = this;
}

void CloneAudit::EndCopy() {
  if (detail::g_refCopyWatch == this) detail::g_refCopyWatch = nullptr;
}

void CloneAudit::Saw(const void* ref, const void* (*target)(const void* ref)) {
  const char* at = static_cast<const char*>(ref);
  if (at >= stack_.first && at < stack_.second) return;
  seen_.push_back(Seen{ref, target, copying_});
}

// Targets are read now, not when copied, so a Ref remapped meanwhile passes. The noted Refs must
// still be alive here.
void CloneAudit::Check(const RefRemap& remap) {
  for (const Seen& seen : seen_) {
    if (remap.IsOriginal(seen.target(seen.ref))) leaks_.push_back(seen.where);
  }
  seen_.clear();
}

}  // namespace engine
