// The player's store file as the game meets it at start-up, bytes and all: opened (and set
// aside, recovered or refused) as the game opens it, then the profile read from it by the game
// controller. Whatever the file holds, the game starts with a profile whose coins are within
// bounds, and a save of it reads back the same.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "StoreSetup.h"
#include "data/User.h"
#include "game/flow/MainGameManager.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace {

namespace fs = std::filesystem;

// A folder for the store and whatever is made beside it, emptied before each input.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "profile-store-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) fuzz::Fail("no scratch folder");
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  void Empty() const {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path, ignored)) fs::remove_all(entry.path(), ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFolder folder;
  engine::Log::SetStderrEnabled(false);
  folder.Empty();
  const fs::path file = folder.path / "store.sqlite";
  { std::ofstream(file, std::ios::binary) << fuzz::AsText(data, size); }

  app::StoreSetup::Outcome outcome = app::StoreSetup::OpenFile(file);
  if (!outcome.store) fuzz::Fail("start-up gave no store to play on");
  {
    engine::World world(engine::World::ClockKind::Simulated);
    auto game = world.CreateObject("GameManager")->AddComponent<MainGameManager>();
    world.Step();
    if (!game->Player()) fuzz::Fail("start-up gave no profile");
    if (game->Player()->Coins < 0 || game->Player()->Coins > MainGameManager::MaxCoins) fuzz::Fail("coins out of bounds");
    game->SavePlayerProgress();
    const std::string saved = engine::ToJsonText(*game->Player());
    if (outcome.store->Get(MainGameManager::PlayerKey) != saved && !outcome.store->HasPendingWrites()) {
      fuzz::Fail("the saved profile does not read back");
    }
  }
  engine::KeyValueStore::SetCurrent(nullptr);
  return 0;
}
