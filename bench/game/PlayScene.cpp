/*
 * Brings a game world to the middle of a trace through queued pointer input alone. The constructor
 * stores a profile, writes a one-level chapter file, builds the scene from both and drags across
 * the ring. Wiggle reuses the tile centres gathered there and only queues a move, so the caller
 * must step the world afterwards.
 */
#include "PlayScene.h"

#include "game/flow/LevelManager.h"
#include "game/play/WordCirlceController.h"
#include "platform/base/Random.h"
#include "platform/core/ScreenRect.h"
#include "scene/GameScene.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kChapter = R"({"Locations":[{"LocationLevelIndex":0,"Levels":[{"MaxLetterCount":8,
"Letters":["t","r","i","a","n","g","l","e"],"words":[
{"word":"triangle","defenition":"a shape with three sides and three corners","partOfSpeech":"noun","activatedTips":[],"wordPassed":false},
{"word":"integral","defenition":"essential to completeness","partOfSpeech":"noun","activatedTips":[],"wordPassed":false},
{"word":"relating","defenition":"telling a story","partOfSpeech":"noun","activatedTips":[],"wordPassed":false}]}]}]})";

}  // namespace

PlayScene::PlayScene() {
  const auto file = std::filesystem::temp_directory_path() / "glossring-bench-play.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // scene is built from it.
  std::ofstream(file) << kChapter;
  store = engine::KeyValueStore::OpenInMemory();
  engine::KeyValueStore::SetCurrent(store.get());
  if (!store->Set("Player",
                  R"({"Coins":450,"SoundVolume":1,"gender":"male","age":"belowEighteen","tutorialWatched":true})")) {
    throw std::runtime_error("the store refused the profile");
  }
  engine::Random::Seed(1);
  world = std::make_unique<engine::World>();
  game = scene::GameScene::Build(*world, scene::GameOptions{"en", file.string()}).Game();
  world->StepFrames(2);
  const auto& level = LevelManager::Instance()->CurrentLocationCollections()->Locations[0];
  game->CurrentSelectedLocation = level;
  game->SelectLevel(level->Levels[0], true);
  world->StepFrames(90);
  WordCirlceController& circle = *game->MainWordCirlceController();
  // Marks ring tiles already claimed, so a repeated letter would take the next matching tile.
  std::vector<bool> used(circle.Letters.size(), false);
  for (const char letter : std::string("triangle")) {
    for (std::size_t i = 0; i < circle.Letters.size(); ++i) {
      if (!used[i] && circle.Letters[i]->AssociatedLetter() == std::string(1, letter)) {
        used[i] = true;
        const auto rect = engine::ScreenRect::Of(*circle.Letters[i]->Object());
        tiles.push_back({rect.centreX, rect.centreY});
        break;
      }
    }
  }
  engine::Input& input = world->GetInput();
  input.PushPointerDown(0, tiles[0]);
  world->Step();
  // With the press on tile 0, moves to 1 through 6 trace "triangl"; the final "e" stays free.
  for (int i = 1; i < 7; ++i) {
    input.PushPointerMove(0, tiles[static_cast<std::size_t>(i)]);
    world->Step();
  }
}

// Runs before the members are destroyed, so the current-store pointer never outlives the store.
PlayScene::~PlayScene() { engine::KeyValueStore::SetCurrent(nullptr); }

void PlayScene::Wiggle(std::int64_t frame) {
  // The finger starts on index 6, so frame 0 moves to 5 and frame 1 back.
  world->GetInput().PushPointerMove(0, tiles[frame % 2 == 0 ? 5 : 6]);
}
