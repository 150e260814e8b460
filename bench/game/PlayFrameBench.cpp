// One simulated frame of the play screen in the thick of a trace: an eight-letter ring with seven
// tiles traced, the finger stepping back and forth over the last tile so that every frame adds or
// takes off a letter (scale pulse, letter jump into its slot, click, lines rebuilt), while the
// colour flashes and coin counts of earlier frames still run. Measures the frame's update and,
// separately, the offscreen render of the same frame. Also checks that a move shows in the line
// positions of the very frame that delivers it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "platform/base/Random.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/core/ScreenRect.h"
#include "platform/raster/FontCache.h"
#include "platform/raster/FontMetricsHook.h"
#include "platform/raster/OffscreenRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "game/flow/LevelManager.h"
#include "scene/GameScene.h"

namespace {

constexpr const char* kChapter = R"({"Locations":[{"LocationLevelIndex":0,"Levels":[{"MaxLetterCount":8,
"Letters":["t","r","i","a","n","g","l","e"],"words":[
{"word":"triangle","defenition":"a shape with three sides and three corners","partOfSpeech":"noun","activatedTips":[],"wordPassed":false},
{"word":"integral","defenition":"essential to completeness","partOfSpeech":"noun","activatedTips":[],"wordPassed":false},
{"word":"relating","defenition":"telling a story","partOfSpeech":"noun","activatedTips":[],"wordPassed":false}]}]}]})";

struct PlayScene {
  std::unique_ptr<engine::KeyValueStore> store;
  std::unique_ptr<engine::World> world;
  engine::Ref<MainGameManager> game;
  std::vector<engine::Vector2> tiles;  // screen centres in "triangle" order

  PlayScene() {
    const auto file = std::filesystem::temp_directory_path() / "glossring-bench-play.json";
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
    for (int i = 1; i < 7; ++i) {
      input.PushPointerMove(0, tiles[static_cast<std::size_t>(i)]);
      world->Step();
    }
  }
  ~PlayScene() { engine::KeyValueStore::SetCurrent(nullptr); }

  // Back onto the sixth tile (takes the seventh off) or on to the seventh again.
  void Wiggle(std::int64_t frame) { world->GetInput().PushPointerMove(0, tiles[frame % 2 == 0 ? 5 : 6]); }
};

void BM_PlayFrameUpdate(benchmark::State& state) {
  PlayScene play;
  std::int64_t frame = 0;
  for (auto _ : state) {
    play.Wiggle(frame++);
    play.world->Step();
  }
  const WordCirlceController& circle = *play.game->MainWordCirlceController();
  if (!circle.LineIsDrawning()) state.SkipWithError("the trace ended during the run");
  state.counters["segments"] = static_cast<double>(
      std::count_if(circle.LineRenderers.begin(), circle.LineRenderers.end(), [](const auto& line) { return line->PositionCount() > 0; }));
}
BENCHMARK(BM_PlayFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_PlayFrameOffscreenRender(benchmark::State& state) {
  PlayScene play;
  engine::raster::FontCache fonts;
  engine::raster::FontMetricsHook metrics(fonts);
  engine::raster::OffscreenRenderer renderer(fonts, "");
  std::int64_t frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    play.Wiggle(frame++);
    play.world->Step();
    state.ResumeTiming();
    renderer.Render(*play.world);
  }
}
BENCHMARK(BM_PlayFrameOffscreenRender)->Unit(benchmark::kMillisecond);

// Input to line: the finger end of the last segment stands where the move put the pointer,
// in the frame that delivered the move.
void BM_MoveShowsInTheSameFrame(benchmark::State& state) {
  PlayScene play;
  const WordCirlceController& circle = *play.game->MainWordCirlceController();
  // Back and forth through the ring's empty middle, so the finger enters no tile.
  const engine::ScreenRect middle = engine::ScreenRect::Of(*circle.Pivot);
  const float y = middle.centreY;
  float x = middle.centreX - 150.0f;
  for (auto _ : state) {
    x = x > middle.centreX + 150.0f ? middle.centreX - 150.0f : x + 7.0f;
    play.world->GetInput().PushPointerMove(0, {x, y});
    play.world->Step();
    if (!circle.PassedLetters() || circle.PassedLetters()->empty()) {
      state.SkipWithError("the pointer's path ended the trace");
      break;
    }
    const auto& last = circle.LineRenderers[circle.PassedLetters()->size() - 1];
    const engine::Vector3 expected = engine::Camera::Main().ScreenToWorld({x, y, 0.0f});
    if (last->PositionCount() != 2 || last->GetPosition(1).x != expected.x) {
      state.SkipWithError("the line lags the pointer");
      break;
    }
  }
}
BENCHMARK(BM_MoveShowsInTheSameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
