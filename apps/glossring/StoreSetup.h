#pragma once
// Opens the player's key-value store at start-up (the --store file or the default one) and makes
// it the current store. A file that cannot be opened or is not a database stops the program with
// one clear line, and nothing is written to it.

#include "AppOptions.h"

#include "platform/store/KeyValueStore.h"

#include <memory>
#include <string>

namespace app {

class StoreSetup {
 public:
  // The open store, made current; null with error set when it cannot be used.
  static std::unique_ptr<engine::KeyValueStore> Open(const AppOptions& options, std::string& error);
};

}  // namespace app
