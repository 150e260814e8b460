#pragma once
// Opens the player's key-value store at start-up (the --store file or the default one) and makes
// it the current store. A store that cannot be used as it is never stops the game, and nothing
// the player had is lost: a damaged one is set aside and what can be read of it goes into a
// fresh one; one that cannot be written (or belongs to another program) is read and the game
// plays on a store in memory; one that another copy of the game owns is left to it. Each case
// gives the notice the player is shown, and one log line.

#include "AppOptions.h"

#include "game/ui/StoreNotice.h"
#include "platform/store/KeyValueStore.h"

#include <memory>
#include <string>

namespace app {

class StoreSetup {
 public:
  struct Outcome {
    std::unique_ptr<engine::KeyValueStore> store;  // never null
    StoreNotice notice = StoreNotice::None;
  };

  // The store to play on, made current, and what the player must be told about it.
  static Outcome Open(const AppOptions& options);
  // The same for a given file.
  static Outcome OpenFile(const std::filesystem::path& path);
};

}  // namespace app
