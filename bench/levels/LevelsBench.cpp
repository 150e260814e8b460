// Speed of the content tools and of the files the game loads and saves: level generation and
// the chapter build over a full word database, loading a full chapter file, and saving the
// largest profile (every chapter progressed). Set GLOSSRING_BENCH_WORDS to a word database JSON
// (e.g. the WordNet builder's nouns) to measure on it; otherwise a generated one of the same size.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "data/LocationCollection.h"
#include "data/User.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "support/FileText.h"
#include "data/ChapterBuilder.h"
#include "data/LevelGenerator.h"

namespace {

// Roughly the WordNet builder's size: 100,000 records, lengths 3 to 12, plain letters.
data::WordBaseManagerDataBase GeneratedDatabase() {
  engine::Random::Seed(7);
  data::WordBaseManagerDataBase database;
  const std::string letters = "etaoinshrdlucmfwypvbgkqjxz";
  for (int i = 0; i < 100000; ++i) {
    auto record = std::make_shared<data::SerializedWord>();
    const int length = engine::Random::Range(3, 13);
    for (int k = 0; k < length; ++k) {
      // Skewed towards common letters, as real words are.
      const int pick = engine::Random::Range(0, 26) * engine::Random::Range(0, 26) / 26;
      record->word.push_back(letters[static_cast<std::size_t>(pick)]);
    }
    record->defenition = "a generated definition of moderate length; with an example";
    database.words.push_back(record);
  }
  return database;
}

const data::WordBaseManagerDataBase& Database() {
  static const data::WordBaseManagerDataBase database = [] {
    if (const char* path = std::getenv("GLOSSRING_BENCH_WORDS")) {
      auto read = engine::FromJson<data::WordBaseManagerDataBase>(testsupport::ReadFileText(path));
      if (read.ok()) return std::move(read).value();
    }
    return GeneratedDatabase();
  }();
  return database;
}

void RunGeneration(data::LevelGenerator& generator) {
  generator.StartRun(Database().words);
  while (generator.HasNextSeed()) generator.TakeSeed();
}

void BM_GenerateLevels(benchmark::State& state) {
  engine::LogCapture quiet;  // definition parts naming their word are logged
  std::size_t levels = 0;
  for (auto _ : state) {
    data::LevelGenerator generator;
    RunGeneration(generator);
    levels = generator.PoolFile().FirstLevels.size() + generator.PoolFile().SecondLevels.size() +
             generator.PoolFile().ThirdLevels.size() + generator.PoolFile().FourthLevels.size();
    quiet.Take();
  }
  state.counters["records"] = static_cast<double>(Database().words.size());
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_GenerateLevels)->Unit(benchmark::kMillisecond);

void BM_BuildChapters(benchmark::State& state) {
  engine::LogCapture quiet;
  data::LevelGenerator generator;
  RunGeneration(generator);
  const std::string poolText = engine::ToJsonText(generator.PoolFile(), 2);
  for (auto _ : state) {
    auto pools = engine::FromJson<data::LevelsDataBase>(poolText);
    const std::string text = engine::ToJsonText(data::ChapterBuilder::Build(pools.value()), 2);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["pool_bytes"] = static_cast<double>(poolText.size());
}
BENCHMARK(BM_BuildChapters)->Unit(benchmark::kMillisecond);

std::string ShippedChapterFile() {
  return testsupport::ReadFileText(std::string(GLOSSRING_SOURCE_DIR) + "/content/chapters.en.json");
}

void BM_LoadChapterFile(benchmark::State& state) {
  const std::string text = ShippedChapterFile();
  for (auto _ : state) {
    auto file = engine::FromJson<data::LocationCollection>(text);
    benchmark::DoNotOptimize(file.ok());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadChapterFile)->Unit(benchmark::kMicrosecond);

void BM_SaveLargestProfile(benchmark::State& state) {
  auto file = engine::FromJson<data::LocationCollection>(ShippedChapterFile());
  data::User user;
  user.Name = "Player";
  user.Coins = 450;
  user.MusicVolume = 1.0f;
  user.SoundVolume = 1.0f;
  user.gender = "feamle";
  user.age = "twentyfiveThirtyfour";
  if (file.ok()) {
    for (const auto& chapter : file.value().Locations) {
      for (const auto& level : chapter->Levels) {
        for (const auto& word : level->words) {
          word->wordPassed = true;
          word->activatedTips = {0, 1};
        }
      }
      user.ProgressedLocations.push_back(chapter);
    }
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = engine::ToJsonText(user);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLargestProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
