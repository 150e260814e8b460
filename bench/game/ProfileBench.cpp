// Saving the largest profile a player can have (all nine chapters progressed), changed before
// every save, and loading a full chapter file. Reports time per operation and the bytes each
// save writes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "SyntheticChapters.h"
#include "game/flow/MainGameManager.h"
#include "platform/base/Json.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "scene/ContentFiles.h"

namespace {

// The shipped English chapter file, or null when there is none.
std::shared_ptr<data::LocationCollection> ShippedChapters() {
  auto text = scene::ContentFiles::ReadText(scene::ContentFiles::ChapterFile("en"));
  if (!text) return nullptr;
  auto parsed = engine::FromJson<data::LocationCollection>(*text);
  return parsed.ok() ? std::make_shared<data::LocationCollection>(std::move(parsed).value()) : nullptr;
}

// Every chapter of the file progressed: every word found, two letters of each revealed.
void Progress(data::LocationCollection& chapters) {
  for (auto& chapter : chapters.Locations) {
    for (auto& level : chapter->Levels) {
      for (auto& word : level->words) {
        word->wordPassed = true;
        word->activatedTips = {0, 2};
      }
    }
  }
}

std::shared_ptr<data::User> FullProfile(std::shared_ptr<data::LocationCollection> chapters) {
  auto player = std::make_shared<data::User>();
  player->Name = "Player";
  player->Coins = 12345;
  player->MusicVolume = 1.0f;
  player->SoundVolume = 1.0f;
  player->gender = "feamle";
  player->age = "eighteenTwentyfour";
  player->tutorialWatched = true;
  Progress(*chapters);
  player->ProgressedLocations = chapters->Locations;
  return player;
}

// on_disk: 0 an in-memory store, 1 a database file (every write synced); shipped: 0 the synthetic
// full chapter file, 1 the shipped English one (skipped when absent).
void BM_SaveFullProfile(benchmark::State& state) {
  const bool onDisk = state.range(0) == 1;
  auto chapters = state.range(1) == 1 ? ShippedChapters() : bench::SyntheticChapters(false);
  if (!chapters) {
    state.SkipWithError("no shipped chapter file");
    return;
  }
  const auto path = std::filesystem::temp_directory_path() / "glossring-bench-profile.sqlite";
  std::filesystem::remove(path);
  std::unique_ptr<engine::KeyValueStore> store;
  if (onDisk) {
    auto opened = engine::KeyValueStore::Open(path);
    if (!opened.ok()) {
      state.SkipWithError("store file does not open");
      return;
    }
    store = std::move(opened).value();
  } else {
    store = engine::KeyValueStore::OpenInMemory();
  }
  engine::KeyValueStore::SetCurrent(store.get());
  // The controller reads the full profile from the store at start-up, as the game does.
  if (!store->Set(MainGameManager::PlayerKey, engine::ToJsonText(*FullProfile(chapters)))) {
    state.SkipWithError("the full profile is not stored");
    engine::KeyValueStore::SetCurrent(nullptr);
    return;
  }
  engine::World world;
  auto game = world.CreateObject("GameManager")->AddComponent<MainGameManager>();
  world.Step();
  if (!game->Player() || game->Player()->ProgressedLocations.size() != chapters->Locations.size()) {
    state.SkipWithError("the full profile does not load");
    engine::KeyValueStore::SetCurrent(nullptr);
    return;
  }

  // Every save follows a change, as in play (a coin earned, a word found in turn): saving the
  // same bytes again would let SQLite skip the write and its sync altogether.
  std::vector<std::shared_ptr<data::SerializedWord>> words;
  for (const auto& chapter : game->Player()->ProgressedLocations) {
    for (const auto& level : chapter->Levels) words.insert(words.end(), level->words.begin(), level->words.end());
  }
  std::size_t turn = 0;
  for (auto _ : state) {
    game->Player()->Coins += 1;
    if (!words.empty()) {
      auto& word = *words[turn++ % words.size()];
      word.wordPassed = !word.wordPassed;
    }
    game->SavePlayerProgress();
  }

  const double bytes = static_cast<double>(store->Get("Player").value_or("").size());
  state.counters["bytes_per_save"] = bytes;
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  engine::KeyValueStore::SetCurrent(nullptr);
  store.reset();
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveFullProfile)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"on_disk", "shipped"})
    ->Unit(benchmark::kMicrosecond);

// source: 0 the synthetic full file, 1 the shipped English chapter file (skipped when absent).
void BM_LoadChapterFile(benchmark::State& state) {
  std::string text;
  if (state.range(0) == 0) {
    text = engine::ToJsonText(*bench::SyntheticChapters(false));
  } else if (auto shipped = scene::ContentFiles::ReadText(scene::ContentFiles::ChapterFile("en"))) {
    text = std::move(*shipped);
  } else {
    state.SkipWithError("no shipped chapter file");
    return;
  }
  for (auto _ : state) {
    auto parsed = engine::FromJson<data::LocationCollection>(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
}
BENCHMARK(BM_LoadChapterFile)->Arg(0)->Arg(1)->ArgName("shipped")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
