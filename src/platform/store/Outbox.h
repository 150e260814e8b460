#pragma once
// A durable queue of texts beside the key-value store, in the same database file: messages that
// must outlive a crash until something downstream has taken them (events waiting for their
// upload). Each append is one transaction with full syncing, so a message is either kept
// whole or not at all. Safe to use from two threads (the game appends, an uploader reads and
// removes); a mutex serialises the one connection.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreOptions.h"

struct sqlite3;

namespace engine {

class Outbox {
 public:
  struct Message {
    std::int64_t id = 0;
    std::string payload;
  };
  using OpenResult = Result<std::unique_ptr<Outbox>, StoreError>;

  // Opens the queue in the database file at location (":memory:" for a private in-memory one).
  // At most capacity messages are kept over all channels; an append beyond that drops the oldest.
  // options give the waits for another process's lock (an append comes from the frame loop, so
  // it waits no longer than a store write) and the limit of the write-ahead log.
  static OpenResult Open(const std::string& location, std::size_t capacity,
                         const StoreOptions& options = StoreOptions::Interactive());

  ~Outbox();
  Outbox(const Outbox&) = delete;
  Outbox& operator=(const Outbox&) = delete;

  // Appends payload to channel and trims the oldest messages beyond capacity, in one transaction.
  [[nodiscard]] bool Append(std::string_view channel, std::string_view payload);
  // The oldest messages of channel, at most limit, oldest first.
  std::vector<Message> Peek(std::string_view channel, std::size_t limit) const { return PeekAfter(channel, 0, limit); }
  // The same among the messages whose id is above afterId.
  std::vector<Message> PeekAfter(std::string_view channel, std::int64_t afterId, std::size_t limit) const;
  // SQLite's message for the last failed operation.
  std::string LastError() const;
  // Removes the messages with these ids, in one transaction.
  [[nodiscard]] bool Remove(const std::vector<std::int64_t>& ids);
  // Messages kept in channel.
  std::size_t Count(std::string_view channel) const;

 private:
  Outbox(sqlite3* db, std::size_t capacity) : db_(db), capacity_(capacity) {}

  mutable std::mutex mutex_;
  sqlite3* db_;
  std::size_t capacity_;
};

}  // namespace engine
