// Cost of one simulated frame of a busy scene (300 objects, 60 running tweens, 20 routines), of
// rendering a full 1080x1920 frame of it offscreen with the software canvas, of writing that
// frame as a PNG (ours at zlib's fastest level beside SDL_image's default), and the memory a
// label that changes every frame leaves behind.

#include "platform/base/Log.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/World.h"
#include "platform/raster/OffscreenRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "platform/widgets/Text.h"

#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace engine;

// A routine that waits a frame, forever: the scheduler's steady per-frame load.
class Ticker : public ComponentOf<Ticker> {
 public:
  int ticks = 0;
  void Start() override { StartRoutine(Tick()); }

 private:
  Task Tick() {
    while (true) {
      ++ticks;
      co_await NextFrame{};
    }
  }
};

// 300 objects: 20 panels of 14 children (images, labels, one line each) and their parents.
struct BusyScene {
  LogCapture quiet;
  World world;

  // translucentLines: the lines fade in from half-transparent white, as the game's trace does.
  explicit BusyScene(bool translucentLines = false) {
    auto canvas = world.CreateObject("Canvas");
    canvas->SetSize(Vector2(1080, 1920));
    canvas->AddComponent<Image>()->SetColor(Color(0.1f, 0.1f, 0.15f));
    int objects = 1;
    int tweens = 0;
    int routines = 0;
    for (int p = 0; objects < 300; ++p) {
      auto panel = world.CreateObject("Panel" + std::to_string(p), canvas);
      panel->SetLocalPosition(Vector3(static_cast<float>((p % 4) * 260 - 390), static_cast<float>((p / 4) * 360 - 720), 0));
      panel->SetSize(Vector2(240, 340));
      panel->AddComponent<Image>()->SetRoundedRectangle(30);
      if (routines < 20) {
        panel->AddComponent<Ticker>();
        ++routines;
      }
      ++objects;
      for (int c = 0; c < 14 && objects < 300; ++c, ++objects) {
        auto child = world.CreateObject("Item" + std::to_string(c), panel);
        child->SetLocalPosition(Vector3(static_cast<float>((c % 2) * 100 - 50), static_cast<float>((c / 2) * 44 - 140), 0));
        child->SetSize(Vector2(90, 38));
        if (c % 3 == 0) {
          auto text = child->AddComponent<Text>();
          text->SetText("word " + std::to_string(c));
          text->SetFontSize(28);
        } else {
          child->AddComponent<Image>()->SetColor(Color(0.9f, 0.6f, 0.3f));
        }
        if (c == 13) {
          auto line = child->AddComponent<LineRenderer>();
          line->SetPositions({Vector3(-400, 0, 0), Vector3(0, 300, 0), Vector3(400, 0, 0)});
          line->SetStartWidth(10);
          line->SetEndWidth(30);
          line->SetCornerVertices(8);
          line->SetCapVertices(8);
          if (translucentLines) line->SetStartColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
        }
        if (tweens < 60) {
          tween::LocalMove(child, child->LocalPosition() + Vector3(30, 30, 0), 1e6f);
          ++tweens;
        }
      }
    }
    world.Step();  // starts and the first tween step
  }
};

void BM_SimulatedFrameUpdate(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) scene.world.Step();
  state.counters["objects"] = 300;
}
BENCHMARK(BM_SimulatedFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_RenderOffscreen1080x1920(benchmark::State& state) {
  BusyScene scene(state.range(0) != 0);
  raster::FontCache fonts;
  raster::OffscreenRenderer renderer(fonts, "/nonexistent");
  renderer.Render(scene.world);  // warm the text cache as a running game would be
  for (auto _ : state) {
    scene.world.Step();
    renderer.Render(scene.world);
  }
}
BENCHMARK(BM_RenderOffscreen1080x1920)->Arg(0)->Arg(1)->ArgName("translucentLines")->Unit(benchmark::kMillisecond);

std::string ScratchPng() {
  return (std::filesystem::temp_directory_path() / ("glossring-bench-" + std::to_string(getpid()) + ".png")).string();
}

void BM_ScreenshotPng(benchmark::State& state) {
  BusyScene scene;
  raster::FontCache fonts;
  raster::OffscreenRenderer renderer(fonts, "/nonexistent");
  renderer.Render(scene.world);
  const std::string file = ScratchPng();
  for (auto _ : state) {
    if (!renderer.Target().SavePng(file).empty()) {
      state.SkipWithError("the screenshot was not written");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

// The peer: SDL_image's PNG writer at libpng's default compression.
void BM_ScreenshotPngSdlImage(benchmark::State& state) {
  BusyScene scene;
  raster::FontCache fonts;
  raster::OffscreenRenderer renderer(fonts, "/nonexistent");
  renderer.Render(scene.world);
  const std::string file = ScratchPng();
  for (auto _ : state) IMG_SavePNG(renderer.Target().Surface(), file.c_str());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotPngSdlImage)->Unit(benchmark::kMillisecond);

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A label whose text changes every frame (a counter), drawn for every iteration: the text
// cache stays within its budget and the process's memory flat.
void BM_ChangingLabelMemory(benchmark::State& state) {
  LogCapture quiet;
  World world;
  raster::FontCache fonts;
  raster::OffscreenRenderer renderer(fonts, "/nonexistent");
  auto object = world.CreateObject("Counter");
  object->SetSize(Vector2(1000, 200));
  auto label = object->AddComponent<Text>();
  label->SetFontSize(120);
  long long frame = 0;
  double firstResident = 0.0;
  for (auto _ : state) {
    label->SetText("frame " + std::to_string(frame++));
    world.Step();
    renderer.Render(world);
    if (frame == 1000) firstResident = ResidentMegabytes();
  }
  state.counters["frames"] = static_cast<double>(frame);
  state.counters["rss_MB_at_1000"] = firstResident;
  state.counters["rss_MB_end"] = ResidentMegabytes();
}
BENCHMARK(BM_ChangingLabelMemory)->Unit(benchmark::kMillisecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
