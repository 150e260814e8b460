/*
 * Keeps one process-wide list of records behind a mutex, which each method holds for its whole
 * body.
 */
#include "game/analytics/EventJournal.h"

#include <utility>

namespace analytics {
namespace {

struct Journal {
  std::mutex mutex;
  bool enabled = false;
  std::vector<EventRecord> records;
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace

void EventJournal::SetEnabled(bool enabled) {
  std::lock_guard lock(TheJournal().mutex);
  TheJournal().enabled = enabled;
  // Switching off drops records not yet taken.
  if (!enabled) TheJournal().records.clear();
}

void EventJournal::Record(const EventRecord& record) {
  std::lock_guard lock(TheJournal().mutex);
  if (TheJournal().enabled) TheJournal().records.push_back(record);
}

std::vector<EventRecord> EventJournal::Take() {
  std::lock_guard lock(TheJournal().mutex);
  // Swapping in an empty list under the lock means no record can slip in between reading and
  // clearing.
  return std::exchange(TheJournal().records, {});
}

}  // namespace analytics
