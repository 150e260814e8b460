#pragma once
// Holder of the chapter file of the build language. It exists once (a second one is refused
// with a log line) and parses its language's chapter text once before its first frame; the
// chapters then live for the whole run, with the player's stored progress merged into them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelCollection.h"
#include "data/LevelsDataBase.h"
#include "data/Location.h"
#include "data/LocationCollection.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class LevelManager : public engine::ComponentOf<LevelManager> {
 public:
  using LevelCollection = data::LevelCollection;
  using Location = data::Location;
  using LocationCollection = data::LocationCollection;
  using LevelsDataBase = data::LevelsDataBase;

  // A text shipped with the game: where it came from (for messages) and its content.
  struct TextAsset {
    std::string name;
    std::string text;
  };

  // Chapter file of the English build; absent when the file is missing.
  std::optional<TextAsset> LocationCollections;
  // Chapter file of the Russian build; absent when the file is missing.
  std::optional<TextAsset> RussianLocationCollections;
  // Templates the chapters menu and a chapter's level menu make their buttons from.
  engine::Ref<engine::SceneObject> LocationButtonTemplate;
  engine::Ref<engine::SceneObject> LevelButtonTemplate;

  // The registered holder (the first one made), or nullptr.
  static LevelManager* Instance();

  // The loaded chapter file; null until loaded, and for good when it is missing or unreadable.
  const std::shared_ptr<LocationCollection>& CurrentLocationCollections() const { return currentLocationCollections_; }

  // The chapter of that index as the chapter file holds it, whatever stored progress has since
  // been merged into the loaded list; null when the file has no such chapter.
  std::shared_ptr<const Location> FileChapter(std::int32_t locationLevelIndex) const;

  // Takes a level number and does nothing.
  void LoadLevel(int level);

  void Awake() override;
  void Start() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void LoadChapterFile(const TextAsset& asset);

  std::shared_ptr<LocationCollection> currentLocationCollections_;
  // The chapters as loaded: merging stored progress replaces entries of the loaded list, not these.
  std::vector<std::shared_ptr<Location>> fileChapters_;
};
