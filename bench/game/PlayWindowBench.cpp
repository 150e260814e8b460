// One frame of the play screen in the thick of a trace (see PlayScene) drawn in a real window and
// put on screen, with each renderer: the cost a player's machine pays for every frame of a trace.
// Only the drawing and presenting is timed, in wall time and in processor time of the whole
// process (a CPU rasteriser draws on threads of its own). Needs a display (Xvfb serves:
// bench/engine/xvfb.sh); without one it reports an error and measures nothing.
#include "PlayScene.h"

#include "platform/raster/FontCache.h"
#include "platform/raster/FontMetricsHook.h"
#include "platform/sdl/SdlVideoStart.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using engine::sdl::RendererKind;

void BM_PlayFrameInWindow(benchmark::State& state, RendererKind kind) {
  engine::sdl::SdlVideoStart video;
  std::string error;
  if (!video.Start(error)) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  video.Restore();
  {
    PlayScene play;
    engine::raster::FontCache fonts;
    engine::raster::FontMetricsHook metrics(fonts);
    auto window = engine::sdl::SdlWindow::Open(540, 960, "glossring bench", fonts, "", kind, error);
    if (!window || window->Kind() != kind) {
      state.SkipWithError(("no window with this renderer: " + error).c_str());
    } else {
      std::int64_t frame = 0;
      for (auto _ : state) {
        state.PauseTiming();
        window->HandlePending(*play.world);
        play.Wiggle(frame++);
        play.world->Step();
        state.ResumeTiming();
        window->Present(*play.world);
      }
      state.counters["presented"] = static_cast<double>(window->PresentedFrames());
    }
  }
  SDL_Quit();
}
BENCHMARK_CAPTURE(BM_PlayFrameInWindow, software, RendererKind::Software)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PlayFrameInWindow, gpu, RendererKind::Gpu)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
