/*
 * Keeps ordered messages per channel in an SQLite table, over a connection of its own. Append and
 * Remove take the mutex, open a Transaction, run their statements and commit; an early return lets
 * the destructors undo the work. PeekAfter and Count take the same mutex but run one plain SELECT.
 * A reader is expected to peek, handle the messages, then remove them by id, because peeking
 * leaves them in the table.
 */
#include "platform/store/Outbox.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/store/StoreWrites.h"

namespace engine {
namespace {

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A statement prepared for one use and finalized when it goes.
class Statement {
 public:
  // A failed prepare leaves statement_ null, which Valid() reports and the destructor may still
  // finalize, as SQLite ignores null there.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Valid() const { return statement_ != nullptr; }
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not outlive it.
  bool Bind(int index, std::string_view text) {
    return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
  }
  bool Bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value) == SQLITE_OK; }
  int Step() { return sqlite3_step(statement_); }
  bool Run() { return Step() == SQLITE_DONE; }
  void Reset() { sqlite3_reset(statement_); }
  std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  // The byte count is asked for after the text, so it measures the UTF-8 form just fetched, and
  // text containing zero bytes keeps its full length.
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// Commits what ran inside it, or rolls it all back when it goes without Commit().
class Transaction {
 public:
  // IMMEDIATE takes the write lock at once, so another connection's lock shows up here, after the
  // busy timeout, and not halfway through the statements.
  explicit Transaction(sqlite3* db) : db_(db), open_(Execute(db, "BEGIN IMMEDIATE")) {}
  ~Transaction() {
    if (open_) Execute(db_, "ROLLBACK");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool Open() const { return open_; }
  bool Commit() {
    // When COMMIT fails open_ stays true, so the destructor still rolls back and the connection is
    // not left inside a transaction.
    if (!open_ || !Execute(db_, "COMMIT")) return false;
    open_ = false;
    return true;
  }

 private:
  sqlite3* db_;
  bool open_;
};

}  // namespace

Outbox::OpenResult Outbox::Open(const std::string& location, std::size_t capacity, const StoreOptions& options) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(location.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                 nullptr);
  // The object takes the connection before rc is looked at, so every error return below closes it
  // through the destructor, even after a failed open.
  std::unique_ptr<Outbox> outbox(new Outbox(db, capacity));
  auto failure = [&](const std::string& what) {
    return StoreError{location + ": " + what + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
  };
  if (rc != SQLITE_OK) return failure("cannot open");
  if (location != ":memory:") {
    sqlite3_busy_timeout(db, options.openWaitMs);  // the key-value store's connection writes to the same file
    // The same log limit as the store's own connection: either one's writes grow the one log.
    const std::string walLimit = std::to_string(options.walLimitBytes);
    // A limit of 1048576 bytes gives 256 pages. A limit under 4096 would divide to 0, which turns
    // automatic checkpoints off, hence the minimum of 1.
    const std::string pages = std::to_string(std::max<std::int64_t>(1, options.walLimitBytes / 4096));
    if (!Execute(db, "PRAGMA journal_mode=WAL") || !Execute(db, "PRAGMA synchronous=FULL") ||
        !Execute(db, ("PRAGMA wal_autocheckpoint=" + pages).c_str()) ||
        !Execute(db, ("PRAGMA journal_size_limit=" + walLimit).c_str())) {
      return failure("cannot set up");
    }
  }
  // AUTOINCREMENT: an id is never given twice, so a removed message can never be mistaken for a new one.
  if (!Execute(db,
               "CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "channel TEXT NOT NULL, payload TEXT NOT NULL)")) {
    return failure("cannot create the outbox");
  }
  // From here on a held lock fails an append quickly; the caller keeps the message and tries later.
  if (location != ":memory:") sqlite3_busy_timeout(db, options.lockWaitMs);
  return outbox;
}

Outbox::~Outbox() { sqlite3_close(db_); }

bool Outbox::Append(std::string_view channel, std::string_view payload) {
  std::lock_guard lock(mutex_);
  // Declared after the lock and before the statements: on return the statements are finalized
  // first, then any rollback runs, and the mutex is released last.
  Transaction transaction(db_);
  if (!transaction.Open()) return false;
  Statement insert(db_, "INSERT INTO outbox (channel, payload) VALUES (?1, ?2)");
  if (!insert.Valid() || !insert.Bind(1, channel) || !insert.Bind(2, payload) || !insert.Run()) return false;
  // Everything older than the newest `capacity` messages goes.
  Statement trim(db_, "DELETE FROM outbox WHERE id <= (SELECT id FROM outbox ORDER BY id DESC LIMIT 1 OFFSET ?1)");
  // With capacity 3 and ids 1 to 5, skipping the three newest lands on id 2, so 1 and 2 go. With
  // three rows or fewer the subquery yields NULL, the comparison matches nothing and all rows
  // stay.
  if (!trim.Valid() || !trim.Bind(1, static_cast<std::int64_t>(capacity_)) || !trim.Run()) return false;
  if (!transaction.Commit()) return false;
  StoreWrites::Committed();
  return true;
}

// Ids start at 1, so an afterId of 0 takes in the whole channel; passing the last id received
// fetches the next batch. A failure while preparing or binding gives an empty list, just like a
// channel without messages.
std::vector<Outbox::Message> Outbox::PeekAfter(std::string_view channel, std::int64_t afterId, std::size_t limit) const {
  std::lock_guard lock(mutex_);
  std::vector<Message> messages;
  Statement select(db_, "SELECT id, payload FROM outbox WHERE channel = ?1 AND id > ?3 ORDER BY id LIMIT ?2");
  if (!select.Valid() || !select.Bind(1, channel) || !select.Bind(2, static_cast<std::int64_t>(limit)) ||
      !select.Bind(3, afterId)) {
    return messages;
  }
  while (select.Step() == SQLITE_ROW) messages.push_back({select.Int(0), select.Text(1)});
  return messages;
}

bool Outbox::Remove(const std::vector<std::int64_t>& ids) {
  std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  if (!transaction.Open()) return false;
  Statement remove(db_, "DELETE FROM outbox WHERE id = ?1");
  if (!remove.Valid()) return false;
  for (const std::int64_t id : ids) {
    // An id that is no longer stored deletes no row and still counts as success, so repeating a
    // removal does no harm. A real failure abandons the whole batch.
    if (!remove.Bind(1, id) || !remove.Run()) return false;
    // SQLite refuses to bind a statement that has been stepped and not reset, so the next id
    // depends on this.
    remove.Reset();
  }
  if (!transaction.Commit()) return false;
  StoreWrites::Committed();
  return true;
}

std::string Outbox::LastError() const {
  std::lock_guard lock(mutex_);
  return sqlite3_errmsg(db_);
}

std::size_t Outbox::Count(std::string_view channel) const {
  std::lock_guard lock(mutex_);
  Statement count(db_, "SELECT count(*) FROM outbox WHERE channel = ?1");
  // A failed query also reports 0, so 0 alone does not prove that the channel is empty.
  if (!count.Valid() || !count.Bind(1, channel) || count.Step() != SQLITE_ROW) return 0;
  return static_cast<std::size_t>(count.Int(0));
}

}  // namespace engine
