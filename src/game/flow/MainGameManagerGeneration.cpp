// MainGameManager: its copy of the level generator over a noun and an adjective database, run
// by the same loop as the level tool's, and the letter-count helpers offered next to it.
#include "game/flow/MainGameManager.h"

#include "platform/base/Json.h"
#include "data/AnagramGrouping.h"
#include "data/DefinitionLength.h"
#include "data/GenerationRoutine.h"

void MainGameManager::SetWordDataBases(std::shared_ptr<DataBase> nouns, std::shared_ptr<DataBase> adjectives) {
  nounWordDataBase_ = std::move(nouns);
  adjWordDataBase_ = std::move(adjectives);
}

void MainGameManager::GenerateLevels() {
  if (!nounWordDataBase_ && !adjWordDataBase_) return;
  data::LevelGenerator::WordList input;
  for (const auto& base : {nounWordDataBase_, adjWordDataBase_}) {
    if (base) input.insert(input.end(), base->words.begin(), base->words.end());
  }
  // Two runs over one generator at once would interleave their seeds; the newer one wins.
  generation_.Stop();
  generator_.StartRun(input);
  CurrentWordInBase = generator_.CurrentWordInBase();
  // The length pools stay as they are for the whole run; the level lists grow with every seed.
  ThreeLetterWords = generator_.Pool(3);
  FourLetterWords = generator_.Pool(4);
  FiveLetterWords = generator_.Pool(5);
  SixLetterWords = generator_.Pool(6);
  SevenLetterWords = generator_.Pool(7);
  EightLetterWords = generator_.Pool(8);
  generation_ = StartRoutine(CreateDataBaseLevels());
}

engine::Task MainGameManager::CreateDataBaseLevels() {
  co_await data::TakeOneSeedPerFrame(generator_, CurrentWordInBase, [this] { MirrorLevels(); });
  poolFileText_ = engine::ToJsonText(generator_.PoolFile(), -1);
}

void MainGameManager::MirrorLevels() {
  FirstLevels = generator_.Levels(0);
  SecondLevels = generator_.Levels(1);
  ThirdLevels = generator_.Levels(2);
  FourthLevels = generator_.Levels(3);
}

std::int32_t MainGameManager::GetDefenitionLenght(const SerializedWord& word) { return data::GetDefenitionLenght(word); }

bool MainGameManager::CheckWord(std::string_view word1, std::string_view word2) {
  return data::CheckWord(word1, word2);
}

void MainGameManager::PopulateCollections(std::vector<std::shared_ptr<LevelCollection>>& collection,
                                          const std::vector<std::shared_ptr<SerializedWord>>& words) {
  data::PopulateCollections(collection, words);
}
