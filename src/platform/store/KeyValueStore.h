#pragma once
// Strings under keys, kept in one SQLite database file (or in memory for tests). Every write
// is its own transaction, so a crash at any moment leaves the old or the new value of a key,
// never a torn one. The file and its folder are private to the user. The game reads and writes
// through Current().

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/store/PendingWritesFile.h"
#include "platform/store/RetryingWriter.h"
#include "platform/store/SqliteStatement.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreOptions.h"
#include "platform/store/StoreOwnership.h"

struct sqlite3;

namespace engine {

class KeyValueStore {
 public:
  using OpenResult = Result<std::unique_ptr<KeyValueStore>, StoreError>;

  // Opens or creates the store file, creating its folder, and owns it (see StoreOwnership). A
  // file that cannot be opened, is damaged or is not a store of this game is an error naming it
  // and its kind, and the file is left untouched.
  static OpenResult Open(const std::filesystem::path& path, const StoreOptions& options = StoreOptions::Interactive());
  // A store that lives only as long as the object (for tests and throwaway runs).
  static std::unique_ptr<KeyValueStore> OpenInMemory();

  // Makes a last try of the writes still waiting (see SetOrRetryLater) before closing.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The value under key, or nothing when the key is not stored (or cannot be read).
  std::optional<std::string> Get(std::string_view key) const;
  // Stores value under key, replacing the earlier one; false (and a log line) on failure.
  [[nodiscard]] bool Set(std::string_view key, std::string_view value);
  // The same without the log line; LastError() says why it failed.
  bool TrySet(std::string_view key, std::string_view value);
  // Stores value under key; when that fails (disk full, locked by another process) the value is
  // kept in memory and written by a later RetryPendingWrites, or when the store closes. now is
  // any clock in seconds, the same for both calls. True when it is stored already.
  [[nodiscard]] bool SetOrRetryLater(std::string_view key, std::string value, double now);
  // Retries the writes SetOrRetryLater kept, about once a second; cheap when none is waiting.
  void RetryPendingWrites(double now);
  bool HasPendingWrites() const { return retrying_.HasPending(); }
  // Keeps writes that failed up to the end in a file beside the store; the next Open writes them.
  // False when there is no such file (in memory) or it cannot be written either.
  bool KeepForNextStart(const std::map<std::string, std::string, std::less<>>& writes);
  // SQLite's message for the last failed operation.
  std::string LastError() const;
  // Removes key; true when the store no longer holds it.
  [[nodiscard]] bool Remove(std::string_view key);
  // True when a value is stored under key.
  bool Has(std::string_view key) const;

  // The database file, or ":memory:".
  const std::string& Location() const { return location_; }

  // The process-wide store the game uses; null until one is set. Not owned: a store that is
  // destroyed while current clears the slot.
  static KeyValueStore* Current();
  static void SetCurrent(KeyValueStore* store);

 private:
  KeyValueStore(sqlite3* db, std::string location);
  // Prepares the table and statements; an error message when the file is not usable.
  std::optional<std::string> Initialize(const StoreOptions* persistent);
  void LogFailure(std::string_view action, std::string_view key) const;
  // Writes what the last run kept for this start, then makes room for this run's.
  void MergeKeptWrites();

  sqlite3* db_;
  std::string location_;
  mutable detail::SqliteStatement select_;
  detail::SqliteStatement upsert_;
  detail::SqliteStatement delete_;
  RetryingWriter retrying_;
  std::string lastError_;
  std::int64_t walLimitBytes_ = 0;  // 0: in memory, no log
  std::shared_ptr<detail::StoreOwnership> ownership_;
  std::optional<detail::PendingWritesFile> pendingFile_;  // none in memory
};

}  // namespace engine
