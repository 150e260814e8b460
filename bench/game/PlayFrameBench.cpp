// One simulated frame of the play screen in the thick of a trace: an eight-letter ring with seven
// tiles traced, the finger stepping back and forth over the last tile so that every frame adds or
// takes off a letter (scale pulse, letter jump into its slot, click, lines rebuilt), while the
// colour flashes and coin counts of earlier frames still run. Measures the frame's update and,
// separately, the offscreen render of the same frame. Also checks that a move shows in the line
// positions of the very frame that delivers it.
#include "PlayScene.h"

#include "game/play/WordCirlceController.h"
#include "platform/core/Camera.h"
#include "platform/core/ScreenRect.h"
#include "platform/raster/FontCache.h"
#include "platform/raster/FontMetricsHook.h"
#include "platform/raster/OffscreenRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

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
