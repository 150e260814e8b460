#pragma once
// Why the key-value store could not be opened: a message a person can act on, naming the file,
// and what kind of trouble it is, so a caller can recover from the ones it knows how to.

#include <string>

namespace engine {

struct StoreError {
  enum class Kind {
    Unusable,    // anything else (a folder in its place, a lock another program keeps)
    Damaged,     // a store that SQLite cannot read whole: random bytes, cut short, a damaged page
    NotOurs,     // a sound database of another program; left exactly as it was
    InUse,       // another running process owns this store
    Unwritable,  // cannot be created or written: a read-only folder or file, a full disk
  };

  std::string message;  // e.g. "/home/a/store.sqlite: file is not a database"
  Kind kind = Kind::Unusable;

  std::string ToString() const { return message; }
};

}  // namespace engine
