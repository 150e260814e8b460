#pragma once
// Writes that a passing fault must not lose: when the disk is full or another process holds the
// store's lock, the newest value of each key stays in memory and is tried again later, and once
// more when the store closes; what still fails then waits in a file beside the store for the next
// start. One log line tells when such a spell of failures begins (and one per value left at
// close), never one line per try.

#include <map>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

class RetryingWriter {
 public:
  static constexpr double kDefaultRetryIntervalSeconds = 1.0;

  explicit RetryingWriter(double retryIntervalSeconds = kDefaultRetryIntervalSeconds)
      : retryInterval_(retryIntervalSeconds) {}

  // Writes value under key now (after anything still waiting); on failure keeps it, replacing an
  // older waiting value of the key. now is any clock in seconds. True when it reached the store.
  [[nodiscard]] bool Write(KeyValueStore& store, std::string_view key, std::string value, double now);
  // Tries the waiting writes again when the retry interval has passed since the last try.
  void RetryIfDue(KeyValueStore& store, double now);
  // One last try of every waiting write; what still fails is kept for the next start (see
  // KeyValueStore::KeepForNextStart), and logged.
  [[nodiscard]] bool Flush(KeyValueStore& store);

  bool HasPending() const { return !pending_.empty(); }

 private:
  // Tries every waiting write in key order; true when none is left.
  bool TryPending(KeyValueStore& store, double now);

  double retryInterval_;
  std::map<std::string, std::string, std::less<>> pending_;
  double lastTry_ = 0;
};

}  // namespace engine
