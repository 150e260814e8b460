/*
 * Runs level generation as a routine spread over frames, and the chapter build as one direct call.
 * Both keep their results as JSON text in members that callers read afterwards.
 */
#include "tools/levels/WordBaseManager.h"

#include "platform/base/Json.h"
#include "data/ChapterBuilder.h"
#include "data/DefinitionLength.h"
#include "data/GenerationRoutine.h"

namespace tools {

void WordBaseManager::Update() {
  FirstLevelsCount = static_cast<std::int32_t>(generator_.Levels(0).size());
  SecondLevelsCount = static_cast<std::int32_t>(generator_.Levels(1).size());
  ThirdLevelsCount = static_cast<std::int32_t>(generator_.Levels(2).size());
  FourthLevelsCount = static_cast<std::int32_t>(generator_.Levels(3).size());
}

void WordBaseManager::GenerateLevels() {
  if (!WordDataBase) return;
  // Two runs over one generator at once would interleave their seeds; the newer one wins.
  generation_.Stop();
  generator_.SetJoinTest(CanJoinLevel);
  // The pools must be filled before the routine starts, since it draws its seeds from them.
  generator_.StartRun(WordDataBase->words);
  CurrentWordInBase = generator_.CurrentWordInBase();
  generation_ = StartRoutine(CreateDataBaseLevels());
}

engine::Task WordBaseManager::CreateDataBaseLevels() {
  co_await data::TakeOneSeedPerFrame(generator_, CurrentWordInBase);
  // Reached only when the seeds are used up, so a run stopped early leaves the text of the last
  // finished run in place.
  poolFileText_ = engine::ToJsonText(generator_.PoolFile(), JsonIndent);
}

std::int32_t WordBaseManager::GetDefenitionLenght(const data::SerializedWord& word) {
  return data::GetDefenitionLenght(word);
}

void WordBaseManager::CreateLocationCollection() {
  if (!ItemsForLocationCollection) return;
  auto parsed = engine::FromJson<data::LevelsDataBase>(*ItemsForLocationCollection);
  if (!parsed.ok()) {
    // The results of an earlier build are left untouched here, so callers have to look at
    // LastBuildError before using them.
    lastBuildError_ = parsed.error();
    return;
  }
  lastBuildError_.reset();
  levelsDataBase_ = std::move(parsed).value();
  locationCollection_ = data::ChapterBuilder::Build(*levelsDataBase_);
  locationCollectionText_ = engine::ToJsonText(*locationCollection_, JsonIndent);
}

}  // namespace tools
