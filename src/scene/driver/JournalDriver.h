#pragma once
// The driver's report of the Words screen: state.journal while it is shown.

#include "platform/headless/Driver.h"

namespace scene {

class JournalDriver {
 public:
  // Adds "journal": {"entries":[{"chapter","level","word","clue","definition","hints"}…],"y"}
  // while the journal is shown (y the list content's local y), null otherwise.
  static void Register(engine::headless::Driver& driver);
};

}  // namespace scene
