#include "game/flow/LevelManager.h"

#include "game/flow/InstanceSlot.h"
#include "platform/base/Json.h"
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
  if (language->CurrentBuildLanguage == LanguageManager::Language::English && LocationCollections) {
    LoadChapterFile(*LocationCollections);
  } else if (language->CurrentBuildLanguage == LanguageManager::Language::Russian && RussianLocationCollections) {
    LoadChapterFile(*RussianLocationCollections);
  }
}

void LevelManager::LoadChapterFile(const TextAsset& asset) {
  auto parsed = engine::FromJson<LocationCollection>(asset.text);
  if (!parsed.ok()) {
    // The chapters stay absent, as for a missing file; the line says what to fix and where.
    const engine::JsonError& error = parsed.error();
    if (error.line > 0) {
      engine::Log::Write("Chapter file " + asset.name + " is unreadable at line " + std::to_string(error.line) +
                         ", column " + std::to_string(error.column) + ": " + error.message);
    } else {
      engine::Log::Write("Chapter file " + asset.name + " is not a chapter file: " + error.message);
    }
    return;
  }
  currentLocationCollections_ = std::make_shared<LocationCollection>(std::move(parsed).value());
}

void LevelManager::LoadLevel([[maybe_unused]] int level) {}

