#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "platform/base/Log.h"

namespace engine {
namespace {

KeyValueStore*& CurrentSlot() {
  static KeyValueStore* current = nullptr;
  return current;
}

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

KeyValueStore::KeyValueStore(sqlite3* db, std::string location) : db_(db), location_(std::move(location)) {}

KeyValueStore::~KeyValueStore() {
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
  // Statements must be finalized before the connection closes.
  select_ = {};
  upsert_ = {};
  delete_ = {};
  sqlite3_close(db_);
}

KeyValueStore::OpenResult KeyValueStore::Open(const std::filesystem::path& path) {
  const std::string name = path.string();
  if (path.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return StoreError{name + ": cannot create its folder: " + error.message()};
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, name));
  if (rc != SQLITE_OK) {
    return StoreError{name + ": cannot open: " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
  }
  if (auto problem = store->Initialize(true)) return StoreError{name + ": " + *problem};
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(db, ":memory:"));
  if (auto problem = store->Initialize(false)) Log::Write("KeyValueStore: in-memory store failed: " + *problem);
  return store;
}

std::optional<std::string> KeyValueStore::Initialize(bool persistent) {
  if (db_ == nullptr) return "out of memory";
  sqlite3_extended_result_codes(db_, 1);
  // Read before anything writes: a file that is not a database must stay exactly as it was.
  if (!Execute(db_, "SELECT count(*) FROM sqlite_master")) return std::string(sqlite3_errmsg(db_));
  if (sqlite3_db_readonly(db_, "main") == 1) return "file is read-only";
  if (persistent) {
    sqlite3_busy_timeout(db_, 2000);  // another running copy of the game may hold the lock briefly
    // Values run to megabytes (word databases): large pages keep their overflow chains short,
    // so a write is a few hundred page writes rather than thousands. Only a new, empty file
    // takes the size; an existing store keeps its own.
    if (!Execute(db_, "PRAGMA page_size=65536")) return std::string(sqlite3_errmsg(db_));
    if (!Execute(db_, "PRAGMA journal_mode=WAL") || !Execute(db_, "PRAGMA synchronous=FULL")) {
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
  // The value is borrowed, not copied (a database text runs to megabytes): the statement is
  // reset, dropping the binding, before this returns.
  bool ok = upsert_.Valid() && upsert_.BindText(1, key) && upsert_.BindBorrowedText(2, value) &&
            upsert_.Step() == SQLITE_DONE;
  if (!ok) LogFailure("write", key);
  if (upsert_.Valid()) upsert_.Reset();
  return ok;
}

bool KeyValueStore::Remove(std::string_view key) {
  bool ok = delete_.Valid() && delete_.BindText(1, key) && delete_.Step() == SQLITE_DONE;
  if (!ok) LogFailure("remove", key);
  if (delete_.Valid()) delete_.Reset();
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
