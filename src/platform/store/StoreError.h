#pragma once
// Why the key-value store could not be opened: a message a person can act on, naming the file.

#include <string>

namespace engine {

struct StoreError {
  std::string message;  // e.g. "/home/a/store.sqlite: file is not a database"

  std::string ToString() const { return message; }
};

}  // namespace engine
