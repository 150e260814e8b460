#pragma once
// The events the clients accepted, kept in memory for the automation driver to read back. Off
// unless the driver switched it on, so a long window session does not gather them.

#include <mutex>
#include <vector>

#include "game/analytics/EventRecord.h"

namespace analytics {

class EventJournal {
 public:
  static void SetEnabled(bool enabled);
  // Keeps record when the journal is on.
  static void Record(const EventRecord& record);
  // The records kept since the last call, oldest first, and forgets them.
  static std::vector<EventRecord> Take();
};

}  // namespace analytics
