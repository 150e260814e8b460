/*
 * Holds one process-wide callback that SetListener replaces and Committed runs synchronously; with
 * none set, Committed does nothing.
 */
#include "platform/store/StoreWrites.h"

#include <utility>

namespace engine {
namespace {

std::function<void()>& Listener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void StoreWrites::SetListener(std::function<void()> listener) { Listener() = std::move(listener); }

void StoreWrites::Committed() {
  if (const auto& listener = Listener()) listener();
}

}  // namespace engine
