#include "platform/store/StoreRecovery.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/store/SqliteStatement.h"

namespace engine {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// A read-only connection: through the write-ahead log when SQLite can use it, else the main file
// as it stands (a folder that cannot be written to has no room for the log's index).
sqlite3* OpenReadOnly(const std::filesystem::path& path) {
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    sqlite3* db = nullptr;
    const std::string uri = "file:" + path.string() + query;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
      return db;
    }
    sqlite3_close(db);
  }
  return nullptr;
}

}  // namespace

std::optional<std::filesystem::path> SetStoreAside(const std::filesystem::path& path, std::string& problem) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::filesystem::path aside = path.string() + ".damaged-" + std::to_string(seconds);
  for (int n = 2; Exists(aside); ++n) aside = path.string() + ".damaged-" + std::to_string(seconds) + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    problem = std::string("cannot set it aside: ") + std::strerror(errno);
    return std::nullopt;
  }
  // The log belongs to the damaged file: left behind, a new store by the old name would replay it.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string from = path.string() + suffix;
    if (Exists(from)) std::rename(from.c_str(), (aside.string() + suffix).c_str());
  }
  return aside;
}

StoreEntries ReadableEntries(const std::filesystem::path& path, const std::vector<std::string>& firstKeys) {
  StoreEntries entries;
  sqlite3* db = OpenReadOnly(path);
  if (db == nullptr) return entries;
  {
    detail::SqliteStatement lookup;
    if (lookup.Prepare(db, "SELECT value FROM entries WHERE key = ?1")) {
      for (const std::string& key : firstKeys) {
        if (lookup.BindText(1, key) && lookup.Step() == SQLITE_ROW) entries.emplace_back(key, lookup.ColumnText(0));
        lookup.Reset();
      }
    }
    detail::SqliteStatement scan;
    if (scan.Prepare(db, "SELECT key, value FROM entries")) {
      // A damaged page ends the scan with an error; the rows before it are kept.
      while (scan.Step() == SQLITE_ROW) {
        std::string key = scan.ColumnText(0);
        const bool known = std::any_of(entries.begin(), entries.end(), [&](const auto& row) { return row.first == key; });
        if (!known) entries.emplace_back(std::move(key), scan.ColumnText(1));
      }
    }
  }
  sqlite3_close(db);
  return entries;
}

}  // namespace engine
