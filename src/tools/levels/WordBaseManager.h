#pragma once
// The development component behind the content tools: it imports a dictionary text into a word
// database, turns a word database into level pools and pools into a chapter file. Generation is a
// timed routine taking one seed word per frame, so a watcher (the tools' progress bar, the count
// mirrors) sees the lists grow; the import waits one frame and then reads the whole text in that
// frame. The tools step its world on the simulated clock as fast as the machine allows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelsDataBase.h"
#include "data/LocationCollection.h"
#include "data/SerializedWord.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/JsonError.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Routine.h"
#include "tools/dictionary/DictionaryImporter.h"
#include "tools/dictionary/DictionaryTextDecoder.h"
#include "data/LevelGenerator.h"

namespace tools {

class WordBaseManager : public engine::ComponentOf<WordBaseManager> {
 public:
  // --- set in the scene ---
  std::shared_ptr<data::WordBaseManagerDataBase> WordDataBase;  // generation input
  std::optional<std::string> ItemsForLocationCollection;         // pool file text for the chapter build
  std::optional<std::string> WordBaseToDevelop;  // dictionary text to import, UTF-8; absent: nothing to do
  int JsonIndent = -1;  // -1: one line; otherwise spaces per level in the texts made
  data::LevelGenerator::JoinTest CanJoinLevel;  // further test for a word joining a level, may be empty
  DictionaryImporter::Progress ImportProgress;  // told how far the import has read, may be empty
  // Set: a dictionary text that is not clean UTF-8 with CR LF lines imports nothing, and
  // TextProblem() says where it breaks. Unset: it imports with broken bytes read as U+FFFD.
  bool RefuseBrokenText = false;
  // Unset: the import keeps its records but makes no text; WriteDataBaseText writes it as it goes.
  bool HoldDataBaseText = true;
  // Set: WordBaseToDevelop is let go as its entries are read and emptied once they all are, so a
  // tool does not hold the dictionary text beside the records made from it.
  bool DropTextAfterImport = false;

  // --- watched while a run goes ---
  std::int32_t CurrentWordInBase = 0;
  std::int32_t FirstLevelsCount = 0;
  std::int32_t SecondLevelsCount = 0;
  std::int32_t ThirdLevelsCount = 0;
  std::int32_t FourthLevelsCount = 0;

  // Copies the level lists' sizes into the four counts.
  void Update() override;

  // Fills the length pools from WordDataBase and starts CreateDataBaseLevels (a running one is
  // stopped first); without a database it does nothing. Started by the level tool.
  void GenerateLevels();
  // The timed routine: one seed per frame through the four phases, then the pool file text.
  engine::Task CreateDataBaseLevels();
  // Characters of the card's part of the definition (see GetDefenitionLenght).
  static std::int32_t GetDefenitionLenght(const data::SerializedWord& word);

  // Builds the chapter file from ItemsForLocationCollection; nothing happens without a text,
  // and a text that does not parse stops the build (LastBuildError says why).
  void CreateLocationCollection();

  // Starts SplitAsync (a running one is stopped first).
  void Split();
  // The timed routine: waits for the next frame, then imports WordBaseToDevelop in that frame.
  engine::Task SplitAsync();
  // origin with every run of two or more spaces shortened to one (UTF-8 in and out).
  static std::string ClearExtraSpaces(std::string_view origin);

  bool GenerationRunning() const { return generation_.IsRunning(); }
  const data::LevelGenerator& Generator() const { return generator_; }
  // Pool file text of the last finished run; empty until one finished.
  const std::optional<std::string>& PoolFileText() const { return poolFileText_; }
  // The pool file as parsed by the last build.
  const std::optional<data::LevelsDataBase>& LevelsDataBase() const { return levelsDataBase_; }
  // Chapter file of the last successful build, and its text.
  const std::optional<data::LocationCollection>& BuiltLocationCollection() const { return locationCollection_; }
  const std::optional<std::string>& LocationCollectionText() const { return locationCollectionText_; }
  const std::optional<engine::JsonError>& LastBuildError() const { return lastBuildError_; }

  bool SplitRunning() const { return split_.IsRunning(); }
  // Accepted records of the last import that had a text, in text order.
  const std::vector<std::shared_ptr<data::SerializedWord>>& WordsList() const { return wordsList; }
  // Word database JSON of the last import; absent when it accepted nothing (or held no text).
  const std::optional<std::string>& DataBaseText() const { return dataBaseText_; }
  // The same text made from the records of the last import and handed to write in pieces, never
  // held whole; false once a write failed.
  [[nodiscard]] bool WriteDataBaseText(const std::function<bool(std::string_view piece)>& write);
  // Where the last import's text broke, when RefuseBrokenText refused it.
  const std::optional<DictionaryTextDecoder::Problem>& TextProblem() const { return textProblem_; }
  // Details of the last import (skipped entries with line and reason).
  const DictionaryImporter& Importer() const { return importer_; }
  // Hands over what the last import made (entries, records, texts, the dictionary text) and
  // forgets it: a tool about to exit keeps them rather than freeing them piece by piece.
  std::shared_ptr<const void> TakeImportResults();

 private:
  data::LevelGenerator generator_;
  engine::RoutineHandle generation_;
  std::optional<std::string> poolFileText_;
  std::optional<data::LevelsDataBase> levelsDataBase_;
  std::optional<data::LocationCollection> locationCollection_;
  std::optional<std::string> locationCollectionText_;
  std::optional<engine::JsonError> lastBuildError_;

  std::vector<std::shared_ptr<data::SerializedWord>> wordsList;
  std::optional<std::string> dataBaseText_;
  DictionaryImporter importer_;
  std::optional<DictionaryTextDecoder::Problem> textProblem_;
  engine::RoutineHandle split_;
};

}  // namespace tools
