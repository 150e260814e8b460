#pragma once
// The driver's `events` command: the analytics events the clients took since the last
// `events`, in order, as {"service", "name", "properties": [[key, value], ...]}.

#include "platform/headless/Driver.h"

namespace scene {

class AnalyticsDriver {
 public:
  // Adds the command and starts recording events for it.
  static void Register(engine::headless::Driver& driver);
};

}  // namespace scene
