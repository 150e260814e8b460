#pragma once
// Device vibration. The window back end installs a hook that drives the device's haptics;
// every request is also recorded, so tests can read exactly which lengths were asked for.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Vibration {
 public:
  using Hook = std::function<void(std::int64_t milliseconds)>;

  // Vibrates for that many milliseconds (records it and calls the hook); 0 or less does nothing.
  static void Vibrate(std::int64_t milliseconds);
  // The haptics driver; an empty hook means the device has none.
  static void SetHook(Hook hook);
  // The lengths asked for so far, oldest first (the most recent few thousand).
  static const std::vector<std::int64_t>& Calls();
  static void ClearCalls();
};

}  // namespace engine
