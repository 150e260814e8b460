/*
 * Keeps one copy watch per thread, none at first, and logs before aborting on a null Ref.
 */
#include "platform/core/Ref.h"

#include <cstdlib>

#include "platform/base/Log.h"

namespace engine::detail {

thread_local RefCopyWatch* g_refCopyWatch = nullptr;

void FailNullRef() {
  Log::Write("Ref used after its object was destroyed (or never set)");
  std::abort();
}

}  // namespace engine::detail
