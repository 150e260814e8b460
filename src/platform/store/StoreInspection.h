#pragma once
// Whether an opened database file is a store of this game, decided by reading alone: nothing is
// written (the connection is query-only meanwhile), so a file that is refused stays as it was.
// A store holds no more than the key-value table and the outbox; a sound database with anything
// else belongs to another program; a file SQLite cannot read whole is a damaged store.

#include <optional>

#include "platform/store/StoreError.h"

struct sqlite3;

namespace engine::detail {

// Nothing when the file is a store of this game or empty; else why not. checkIntegrity also reads
// every page (SQLite's quick check), which finds a damaged page before a save runs into it.
std::optional<StoreError> InspectStore(sqlite3* db, const std::string& name, bool checkIntegrity);

}  // namespace engine::detail
