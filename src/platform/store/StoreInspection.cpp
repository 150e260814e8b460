/*
 * Decides whether an open database can be used, in up to three steps: the names in its schema, the
 * columns of the known tables, then on request SQLite's check of the pages. The first mismatch
 * ends the inspection with a StoreError whose kind tells a foreign database from a damaged one.
 * Errors from SQLite itself pass through Failure, which picks the kind from the error code.
 */
#include "platform/store/StoreInspection.h"

#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "platform/store/SqliteStatement.h"

namespace engine::detail {
namespace {

bool DamageCode(int code) {
  // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
  // & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

StoreError Failure(sqlite3* db, const std::string& name) {
  // Read before any further call on db, which could replace the error. A code that DamageCode does
  // not know leaves the kind at Unusable.
  const int code = sqlite3_extended_errcode(db);
  StoreError error{name + ": " + sqlite3_errmsg(db)};
  if (DamageCode(code)) error.kind = StoreError::Kind::Damaged;
  return error;
}

// The columns of table, in order; empty when it cannot be read.
std::vector<std::string> Columns(sqlite3* db, const std::string& table) {
  std::vector<std::string> columns;
  SqliteStatement info;
  if (!info.Prepare(db, "SELECT name FROM pragma_table_info(?1)") || !info.BindText(1, table)) return columns;
  while (info.Step() == SQLITE_ROW) columns.push_back(info.ColumnText(0));
  return columns;
}

// Keeps the connection query-only while it lives.
class QueryOnly {
 public:
  explicit QueryOnly(sqlite3* db) : db_(db) { sqlite3_exec(db_, "PRAGMA query_only=1", nullptr, nullptr, nullptr); }
  ~QueryOnly() { sqlite3_exec(db_, "PRAGMA query_only=0", nullptr, nullptr, nullptr); }
  QueryOnly(const QueryOnly&) = delete;
  QueryOnly& operator=(const QueryOnly&) = delete;

 private:
  sqlite3* db_;
};

}  // namespace

std::optional<StoreError> InspectStore(sqlite3* db, const std::string& name, bool checkIntegrity) {
  // Declared before the statements, so on every return path they are finalized before query-only
  // is lifted.
  QueryOnly readOnly(db);
  SqliteStatement schema;
  if (!schema.Prepare(db, "SELECT type, name FROM sqlite_master")) return Failure(db, name);
  // SQLite makes the last two itself, for an AUTOINCREMENT column and for a key constraint on
  // entries, so they must be allowed too.
  const std::set<std::string> ours{"table entries", "table outbox", "table sqlite_sequence",
                                   "index sqlite_autoindex_entries_1"};
  std::set<std::string> tables;
  int rc = SQLITE_ROW;
  while ((rc = schema.Step()) == SQLITE_ROW) {
    const std::string object = schema.ColumnText(0) + " " + schema.ColumnText(1);
    if (ours.count(object) == 0) {
      return StoreError{name + ": not a store of this game (it holds " + object + ")", StoreError::Kind::NotOurs};
    }
    tables.insert(schema.ColumnText(1));
  }
  // The loop also ends on an error, which must not pass for the end of the schema.
  if (rc != SQLITE_DONE) return Failure(db, name);
  const std::vector<std::pair<std::string, std::vector<std::string>>> shapes{
      {"entries", {"key", "value"}}, {"outbox", {"id", "channel", "payload"}}};
  for (const auto& [table, columns] : shapes) {
    // Column order counts in this comparison. A missing table is accepted, which lets an empty
    // database through.
    if (tables.count(table) != 0 && Columns(db, table) != columns) {
      return StoreError{name + ": not a store of this game (its table " + table + " differs)",
                        StoreError::Kind::NotOurs};
    }
  }
  if (checkIntegrity) {
    SqliteStatement check;
    if (!check.Prepare(db, "PRAGMA quick_check(1)")) return Failure(db, name);
    rc = check.Step();
    if (rc != SQLITE_ROW) return Failure(db, name);
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") return StoreError{name + ": damaged: " + verdict, StoreError::Kind::Damaged};
  }
  return std::nullopt;
}

}  // namespace engine::detail
