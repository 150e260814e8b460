/*
 * Owns one sqlite3_stmt from preparation to finalization. A caller prepares, binds, steps while
 * rows come, and resets before binding again. Moves leave the source null, so a handle has one
 * owner and is finalized once; sqlite3_finalize ignores null.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine::detail {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this test a self-move would finalize the handle and then keep the dangling pointer.
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

bool SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
  // The old statement goes first, so after a failed Prepare the object is empty and Valid() is
  // false.
  sqlite3_finalize(statement_);
  statement_ = nullptr;
  // Text with only blanks or comments gives SQLITE_OK and a null handle, so a true result does not
  // imply Valid().
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return false;
  }
  return true;
}

bool SqliteStatement::BindText(int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL.
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::BindBorrowedText(int index, std::string_view text) {
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

int SqliteStatement::Step() { return sqlite3_step(statement_); }

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // The size is read after the text, since sqlite3_column_text may convert the value and change
  // its length. Using it keeps embedded NUL bytes.
  const int bytes = sqlite3_column_bytes(statement_, column);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset alone keeps the bindings. Clearing them turns parameters to NULL and drops
  // pointers to borrowed text.
  sqlite3_clear_bindings(statement_);
}

}  // namespace engine::detail
