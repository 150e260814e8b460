#pragma once
// A small scene around the game controller for its tests: an in-memory store, the language and
// sound managers with their sliders, the screens and popups it holds, the play screen with one
// blur object and a card, and the two input switches. Start() runs the first frame.

#include <memory>
#include <string>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/InstanceSlot.h"
#include "game/flow/MainGameManager.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"

class GameTestScene {
 public:
  GameTestScene();
  ~GameTestScene();

  // Runs the first frame, in which start-up happens.
  void Start() { world.Step(); }
  // Puts level on the play screen as far as the popups look at it: the level, and its first open
  // word on the one card, which becomes the current one (the scene has no ring to set up).
  void ShowLevel(const std::shared_ptr<data::LevelCollection>& level);
  // The profile text stored under "Player", if any.
  std::optional<std::string> StoredPlayer() const { return store->Get(MainGameManager::PlayerKey); }

  engine::World world;
  std::unique_ptr<engine::KeyValueStore> store;
  engine::Ref<LanguageManager> language;
  engine::Ref<SoundManager> sound;
  engine::Ref<MainGameManager> game;
  engine::Ref<WordCirlceController> circle;
  engine::Ref<WordItemController> card;
  engine::Ref<engine::SceneObject> blur;
};

// Level and chapter records for the tests.
namespace testdata {

std::shared_ptr<data::SerializedWord> Word(const std::string& word);
// A level holding these words.
std::shared_ptr<data::LevelCollection> Level(const std::vector<std::string>& words);
// A chapter at index with levelCount levels of three words each.
std::shared_ptr<data::Location> Chapter(int index, int levelCount);

}  // namespace testdata
