// MainGameManager: its copy of the level generator over a noun and an adjective database, run
// by the same loop as the level tool's, and the letter-count helpers offered next to it.
#include "game/flow/MainGameManager.h"

#include "platform/base/Json.h"
#include "data/AnagramGrouping.h"
#include "data/DefinitionLength.h"
#include "data/GenerationRoutine.h"

void MainGameManager::SetWordDataBases(std::shared_ptr<DataBase> nouns, std::shared_ptr<DataBase> adjectives) {
  pools_.NounWordDataBase = std::move(nouns);
  pools_.AdjWordDataBase = std::move(adjectives);
}

void MainGameManager::GenerateLevels() {
  if (!pools_.NounWordDataBase && !pools_.AdjWordDataBase) return;
  data::LevelGenerator::WordList input;
  for (const auto& base : {pools_.NounWordDataBase, pools_.AdjWordDataBase}) {
    if (base) input.insert(input.end(), base->words.begin(), base->words.end());
  }
  // Two runs over one generator at once would interleave their seeds; the newer one wins.
  pools_.Generation.Stop();
  pools_.Generator.StartRun(input);
  pools_.CurrentWordInBase = pools_.Generator.CurrentWordInBase();
  // The length pools stay as they are for the whole run; the level lists grow with every seed.
  pools_.ThreeLetterWords = pools_.Generator.Pool(3);
  pools_.FourLetterWords = pools_.Generator.Pool(4);
  pools_.FiveLetterWords = pools_.Generator.Pool(5);
  pools_.SixLetterWords = pools_.Generator.Pool(6);
  pools_.SevenLetterWords = pools_.Generator.Pool(7);
  pools_.EightLetterWords = pools_.Generator.Pool(8);
  pools_.Generation = StartRoutine(CreateDataBaseLevels());
}

engine::Task MainGameManager::CreateDataBaseLevels() {
  co_await data::TakeOneSeedPerFrame(pools_.Generator, pools_.CurrentWordInBase, [this] { MirrorLevels(); });
  pools_.PoolFileText = engine::ToJsonText(pools_.Generator.PoolFile(), -1);
}

void MainGameManager::MirrorLevels() {
  pools_.FirstLevels = pools_.Generator.Levels(0);
  pools_.SecondLevels = pools_.Generator.Levels(1);
  pools_.ThirdLevels = pools_.Generator.Levels(2);
  pools_.FourthLevels = pools_.Generator.Levels(3);
}

std::int32_t MainGameManager::GetDefenitionLenght(const SerializedWord& word) { return data::GetDefenitionLenght(word); }

bool MainGameManager::CheckWord(std::string_view word1, std::string_view word2) {
  return data::CheckWord(word1, word2);
}

void MainGameManager::PopulateCollections(std::vector<std::shared_ptr<LevelCollection>>& collection,
                                          const std::vector<std::shared_ptr<SerializedWord>>& words) {
  data::PopulateCollections(collection, words);
}
