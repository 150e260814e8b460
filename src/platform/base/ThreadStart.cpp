/*
 * Starts and joins one empty thread on the first call, then keeps that answer, success or failure.
 */
#include "platform/base/ThreadStart.h"

#include <system_error>
#include <thread>

namespace engine {

bool CanStartThreads() {
  static const bool can = [] {
    try {
      std::thread([] {}).join();
      return true;
    } catch (const std::system_error&) {
      return false;
    }
  }();
  return can;
}

}  // namespace engine
