/*
 * Every try goes through TryPending, which empties one key-ordered map until a write fails. Write
 * puts its value into that map first, so new and waiting values take the same path. Write and
 * RetryIfDue space their tries by lastTry_, while Flush tries regardless and leaves the map empty
 * either way.
 */
#include "platform/store/RetryingWriter.h"

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

bool RetryingWriter::Write(KeyValueStore& store, std::string_view key, std::string value, double now) {
  const bool wasFailing = HasPending();
  if (auto found = pending_.find(key); found != pending_.end()) {
    found->second = std::move(value);
  } else {
    pending_.emplace(std::string(key), std::move(value));
  }
  // With an interval of 1 s and a last try at 10.0, a write at 10.4 only queues its value, while
  // one at 11.0 tries the whole map.
  if (wasFailing && now - lastTry_ < retryInterval_) return false;  // the spell goes on; no extra wait
  const bool done = TryPending(store, now);
  if (!done && !wasFailing) {
    Log::Write("KeyValueStore: cannot write \"" + std::string(key) + "\" to " + store.Location() + ": " +
               store.LastError() + "; keeping it in memory and trying again");
  }
  return done;
}

void RetryingWriter::RetryIfDue(KeyValueStore& store, double now) {
  if (!HasPending() || now - lastTry_ < retryInterval_) return;
  TryPending(store, now);
}

bool RetryingWriter::Flush(KeyValueStore& store) {
  if (!HasPending()) return true;
  if (TryPending(store, lastTry_ + retryInterval_)) return true;
  const bool kept = store.KeepForNextStart(pending_);
  for (const auto& [key, value] : pending_) {
    Log::Write("KeyValueStore: \"" + key + "\" could not be written to " + store.Location() + " (" +
               store.LastError() + "); " +
               (kept ? "its newest value waits beside it for the next start" : "its newest value is lost"));
  }
  pending_.clear();
  return false;
}

bool RetryingWriter::TryPending(KeyValueStore& store, double now) {
  lastTry_ = now;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Stopping here keeps this entry and those after it: if b fails among a, b and c, a has left
    // the map and b and c wait.
    if (!store.TrySet(it->first, it->second)) return false;
    it = pending_.erase(it);
  }
  return true;
}

}  // namespace engine
