/*
 * Loads the chapters of one build language and keeps them twice: as the loaded list and as a
 * separate vector of the same entries taken at load time. Awake claims the instance slot, then
 * Start picks the text and passes it to LoadChapterFile. FileChapter reads only the vector.
 */
#include "game/flow/LevelManager.h"

#include "data/ChapterFileLoader.h"
#include "game/flow/InstanceSlot.h"
#include "platform/base/Log.h"
#include "game/ui/LanguageManager.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(LevelManager, LocationButtonTemplate, LevelButtonTemplate)

LevelManager* LevelManager::Instance() { return game::InstanceSlot<LevelManager>::Get(); }

void LevelManager::Awake() {
  game::InstanceSlot<LevelManager>::Register(*this, game::SlotRule::RefuseSecond, "LevelManager");
}

void LevelManager::Start() {
  const LanguageManager* language = LanguageManager::Instance();
  if (language == nullptr) {
    engine::Log::Write("LevelManager: no LanguageManager instance; no chapter file loaded");
    return;
  }
  // When the chosen language has no text, neither branch runs and the list stays null without a
  // log line.
  if (language->CurrentBuildLanguage == LanguageManager::Language::English && LocationCollections) {
    LoadChapterFile(*LocationCollections);
  } else if (language->CurrentBuildLanguage == LanguageManager::Language::Russian && RussianLocationCollections) {
    LoadChapterFile(*RussianLocationCollections);
  }
}

void LevelManager::LoadChapterFile(const TextAsset& asset) {
  // A file that is unreadable or of another kind leaves the chapters absent, as a missing one
  // does; levels the game cannot play are left out. One line says what to fix and where.
  data::LoadedChapters loaded = data::ChapterFileLoader::Load(asset.name, asset.text);
  if (!loaded.problem.empty()) engine::Log::Write(loaded.problem);
  if (loaded.chapters) {
    currentLocationCollections_ = std::move(loaded.chapters);
    // This copies pointers, not chapters: replacing an entry in the loaded list leaves this vector
    // alone, but editing a chapter object in place shows in both.
    fileChapters_ = currentLocationCollections_->Locations;
  }
}

std::shared_ptr<const LevelManager::Location> LevelManager::FileChapter(std::int32_t locationLevelIndex) const {
  for (const auto& chapter : fileChapters_) {
    // Null entries are skipped, and the first of two chapters with the same index wins.
    if (chapter && chapter->LocationLevelIndex == locationLevelIndex) return chapter;
  }
  return nullptr;
}

void LevelManager::LoadLevel([[maybe_unused]] int level) {}

