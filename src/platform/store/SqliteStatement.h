#pragma once
// One prepared SQLite statement, finalized when it goes. Values reach SQL only as bound
// parameters, never spliced into the statement text.

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Prepares sql on db; returns false (see sqlite3_errmsg) when it does not compile.
  [[nodiscard]] bool Prepare(sqlite3* db, std::string_view sql);
  bool Valid() const { return statement_ != nullptr; }

  // Binds text to the 1-based parameter index; false on failure. SQLite copies the text.
  [[nodiscard]] bool BindText(int index, std::string_view text);
  // Same without the copy: text must stay alive and unchanged until the next Reset().
  [[nodiscard]] bool BindBorrowedText(int index, std::string_view text);
  // Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Text of a column of the current row (empty for NULL).
  std::string ColumnText(int column) const;
  // Resets the statement and clears its bindings for the next use.
  void Reset();

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine::detail
