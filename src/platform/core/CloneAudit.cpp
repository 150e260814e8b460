#include "platform/core/CloneAudit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

namespace engine {
namespace {

thread_local CloneAudit* g_current = nullptr;

std::string ReadableName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

CloneAudit::CloneAudit() : previous_(g_current) { g_current = this; }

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
  seen_.push_back(Seen{ref, target, copying_});
}

void CloneAudit::Check(const RefRemap& remap) {
  for (const Seen& seen : seen_) {
    if (remap.IsOriginal(seen.target(seen.ref))) leaks_.push_back(seen.where);
  }
  seen_.clear();
}

}  // namespace engine
