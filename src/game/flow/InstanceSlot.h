#pragma once
// The process-wide slot through which the one instance of a component is reached. A component
// registers itself when its object is created, under one of three rules; the slot only observes
// it, so a destroyed instance reads as empty instead of dangling.

#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/core/Ref.h"

namespace game {

enum class SlotRule {
  RefuseSecond,       // keep the first, log "<Class> instance has beed already set"
  KeepFirstSilently,  // keep the first without a word
  NewestReplaces,     // the latest registration wins
};

template <class T>
class InstanceSlot {
 public:
  // Applies rule to a newly created candidate; true when the candidate now holds the slot.
  static bool Register(T& candidate, SlotRule rule, std::string_view className) {
    if (rule != SlotRule::NewestReplaces && slot_.Get() != nullptr && slot_.Get() != &candidate) {
      if (rule == SlotRule::RefuseSecond) {
        engine::Log::Write(std::string(className) + " instance has beed already set");
      }
      return false;
    }
    slot_ = engine::Ref<T>(&candidate);
    return true;
  }
  // The registered instance, or nullptr when none is registered or it was destroyed.
  static T* Get() { return slot_.Get(); }
  // Empties the slot (a fresh world in tests, or the end of a run).
  static void Clear() { slot_.Reset(); }

 private:
  static inline engine::Ref<T> slot_;
};

}  // namespace game
