#pragma once
// A shared list of what happened, in order, for tests that check sequences of calls. Declare
// it before the World so it outlives the world, whose teardown still reports.

#include <string>
#include <utility>
#include <vector>

struct EventLog {
  std::vector<std::string> entries;
  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  // Entries recorded since the last Take.
  std::vector<std::string> Take() { return std::exchange(entries, {}); }
};
