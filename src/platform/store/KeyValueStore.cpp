#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/store/PrivateFiles.h"
#include "platform/store/StoreInspection.h"
#include "platform/store/StoreWrites.h"

namespace engine {
namespace {

KeyValueStore*& CurrentSlot() {
  static KeyValueStore* current = nullptr;
  return current;
}

bool Execute(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row of a one-value query, or -1.
std::int64_t QueryNumber(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::int64_t value = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    value = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  return value;
}

bool HasDatabaseHeader(const std::filesystem::path& path) {
  static constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  char start[sizeof kHeader] = {};
  std::ifstream file(path, std::ios::binary);
  file.read(start, sizeof start);
  return file.gcount() == sizeof start && std::equal(start, start + sizeof start, kHeader);
}

}  // namespace

KeyValueStore::KeyValueStore(sqlite3* db, std::string location) : db_(db), location_(std::move(location)) {}

KeyValueStore::~KeyValueStore() {
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  // The last try of a save still pending; a store that is going has no later one to offer.
  (void)retrying_.Flush(*this);
  // Statements must be finalized before the connection closes.
  select_ = {};
  upsert_ = {};
  delete_ = {};
  sqlite3_close(db_);
}

KeyValueStore::OpenResult KeyValueStore::Open(const std::filesystem::path& path, const StoreOptions& options) {
  const std::string name = path.string();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return StoreError{name + ": is a folder"};
  if (auto problem = detail::PrivateFiles::CreateParentFolders(path)) {
    return StoreError{name + ": " + *problem, StoreError::Kind::Unwritable};
  }
  const bool existed = std::filesystem::exists(path, error);
  // Made by us, not by SQLite, so that it is private from its first byte; SQLite gives the
  // -wal and -shm files the database file's permissions.
  if (!existed) {
    if (auto problem = detail::PrivateFiles::CreateFileIfMissing(path)) {
      return StoreError{name + ": " + *problem, StoreError::Kind::Unwritable};
    }
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, name));
  if (rc != SQLITE_OK) {
    return StoreError{name + ": cannot open: " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
  }
  sqlite3_extended_result_codes(db, 1);
  // Another running program may hold SQLite's lock for a moment.
  sqlite3_busy_timeout(db, options.openWaitMs);
  // Read before anything writes: a file that is not ours must stay exactly as it was.
  if (auto refused = detail::InspectStore(db, name, options.checkIntegrity)) {
    // Bytes that were never a database (somebody's notes given as --store) are not ours to set
    // aside; a store this game owned before leaves its lock file beside it, however damaged.
    if (refused->kind == StoreError::Kind::Damaged && !HasDatabaseHeader(path) &&
        !detail::StoreOwnership::LockFileExists(path)) {
      refused->kind = StoreError::Kind::NotOurs;
    }
    return *refused;
  }
  std::string problem;
  store->ownership_ = detail::StoreOwnership::Take(path, problem);
  if (!store->ownership_) {
    const bool elsewhere = detail::StoreOwnership::OwnedElsewhere(path);
    return StoreError{name + ": " + problem, elsewhere ? StoreError::Kind::InUse : StoreError::Kind::Unwritable};
  }
  if (sqlite3_db_readonly(db, "main") == 1) return StoreError{name + ": file is read-only", StoreError::Kind::Unwritable};
  if (auto failure = store->Initialize(&options)) {
    const int primary = sqlite3_errcode(db) & 0xff;
    const bool unwritable = primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN ||
                            primary == SQLITE_IOERR || primary == SQLITE_PERM;
    return StoreError{name + ": " + *failure, unwritable ? StoreError::Kind::Unwritable : StoreError::Kind::Unusable};
  }
  // A store left readable by others (made before the store kept itself private) is closed up.
  detail::PrivateFiles::KeepToOwner(path);
  if (options.keepFailedWritesBeside) {
    store->pendingFile_.emplace(name + ".pending");
    store->MergeKeptWrites();
  }
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, ":memory:"));
  if (auto problem = store->Initialize(nullptr)) Log::Write("KeyValueStore: in-memory store failed: " + *problem);
  return store;
}

std::optional<std::string> KeyValueStore::Initialize(const StoreOptions* persistent) {
  if (db_ == nullptr) return "out of memory";
  sqlite3_extended_result_codes(db_, 1);
  if (persistent != nullptr) {
    // Only a new, empty file takes the size; an existing store keeps its own.
    if (!Execute(db_, "PRAGMA page_size=" + std::to_string(persistent->newFilePageSize))) {
      return std::string(sqlite3_errmsg(db_));
    }
    const char* sync = persistent->syncEveryWrite ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if (!Execute(db_, "PRAGMA journal_mode=WAL") || !Execute(db_, sync)) return std::string(sqlite3_errmsg(db_));
    // SQLite's own checkpoint comes after 1000 pages, 64 MB of log with large pages: keep the log
    // to the limit in pages of this file, and cut it back after a large write.
    const std::int64_t pageSize = QueryNumber(db_, "PRAGMA page_size");
    const std::int64_t pages = pageSize > 0 ? std::max<std::int64_t>(1, persistent->walLimitBytes / pageSize) : 1;
    if (!Execute(db_, "PRAGMA wal_autocheckpoint=" + std::to_string(pages)) ||
        !Execute(db_, "PRAGMA journal_size_limit=" + std::to_string(persistent->walLimitBytes))) {
      return std::string(sqlite3_errmsg(db_));
    }
  }
  if (!Execute(db_, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")) {
    return std::string(sqlite3_errmsg(db_));
  }
  if (!select_.Prepare(db_, "SELECT value FROM entries WHERE key = ?1") ||
      !upsert_.Prepare(db_,
                       "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value") ||
      !delete_.Prepare(db_, "DELETE FROM entries WHERE key = ?1")) {
    return "not a store of this game: " + std::string(sqlite3_errmsg(db_));
  }
  // From here on a held lock fails a write quickly; a caller that must not lose it retries later.
  if (persistent != nullptr) {
    sqlite3_busy_timeout(db_, persistent->lockWaitMs);
    walLimitBytes_ = persistent->walLimitBytes;
  }
  return std::nullopt;
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
  if (!select_.Valid() || !select_.BindText(1, key)) return std::nullopt;
  std::optional<std::string> value;
  const int rc = select_.Step();
  if (rc == SQLITE_ROW) {
    value = select_.ColumnText(0);
  } else if (rc != SQLITE_DONE) {
    LogFailure("read", key);
  }
  select_.Reset();
  return value;
}

bool KeyValueStore::Set(std::string_view key, std::string_view value) {
  const bool ok = TrySet(key, value);
  if (!ok) LogFailure("write", key);
  return ok;
}

bool KeyValueStore::TrySet(std::string_view key, std::string_view value) {
  // The value is borrowed, not copied (a database text runs to megabytes): the statement is
  // reset, dropping the binding, before this returns.
  bool ok = upsert_.Valid() && upsert_.BindText(1, key) && upsert_.BindBorrowedText(2, value) &&
            upsert_.Step() == SQLITE_DONE;
  if (!ok) lastError_ = db_ != nullptr ? sqlite3_errmsg(db_) : "no database";
  if (upsert_.Valid()) upsert_.Reset();
  if (ok && location_ != ":memory:") StoreWrites::Committed();
  // A value larger than the log's limit left a log as large as itself: copy it into the
  // database and cut the log to nothing now, not at the next write.
  if (ok && walLimitBytes_ > 0 && value.size() > static_cast<std::size_t>(walLimitBytes_)) {
    Execute(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
  }
  return ok;
}

bool KeyValueStore::SetOrRetryLater(std::string_view key, std::string value, double now) {
  return retrying_.Write(*this, key, std::move(value), now);
}

bool KeyValueStore::KeepForNextStart(const std::map<std::string, std::string, std::less<>>& writes) {
  return pendingFile_ && pendingFile_->Keep(writes);
}

void KeyValueStore::MergeKeptWrites() {
  if (const auto kept = pendingFile_->Read()) {
    bool all = true;
    for (const auto& [key, value] : *kept) all = TrySet(key, value) && all;
    if (all) {
      pendingFile_->Clear();
      Log::Write("KeyValueStore: wrote " + std::to_string(kept->size()) + " value(s) the last run kept in " +
                 pendingFile_->Path().string());
    }
  }
  pendingFile_->Reserve();
}

void KeyValueStore::RetryPendingWrites(double now) { retrying_.RetryIfDue(*this, now); }

std::string KeyValueStore::LastError() const { return lastError_; }

bool KeyValueStore::Remove(std::string_view key) {
  bool ok = delete_.Valid() && delete_.BindText(1, key) && delete_.Step() == SQLITE_DONE;
  if (!ok) LogFailure("remove", key);
  if (delete_.Valid()) delete_.Reset();
  if (ok && location_ != ":memory:") StoreWrites::Committed();
  return ok;
}

bool KeyValueStore::Has(std::string_view key) const { return Get(key).has_value(); }

void KeyValueStore::LogFailure(std::string_view action, std::string_view key) const {
  Log::Write("KeyValueStore: cannot " + std::string(action) + " \"" + std::string(key) + "\" in " + location_ +
             ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "no database"));
}

KeyValueStore* KeyValueStore::Current() { return CurrentSlot(); }

void KeyValueStore::SetCurrent(KeyValueStore* store) { CurrentSlot() = store; }

}  // namespace engine
