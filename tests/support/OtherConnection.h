#pragma once
// A second SQLite connection to a store file, as another running program would hold it: a test
// takes its lock (BEGIN IMMEDIATE or EXCLUSIVE) to see how the store and the outbox bear it.
// Header-only; the test program links SQLite.

#include <sqlite3.h>

#include <filesystem>

namespace testsupport {

class OtherConnection {
 public:
  explicit OtherConnection(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db_); }
  ~OtherConnection() { sqlite3_close(db_); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

  bool Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace testsupport
