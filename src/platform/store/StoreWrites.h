#pragma once
// Tells a listener that a write reached a store file. Where a file is durable only once copied
// somewhere else (the browser's IndexedDB), the listener starts that copy; elsewhere nothing
// listens. The listener is set before any store is written and left alone while the program runs.

#include <functional>

namespace engine {

class StoreWrites {
 public:
  static void SetListener(std::function<void()> listener);
  // Called after each committed write to a store file.
  static void Committed();
};

}  // namespace engine
