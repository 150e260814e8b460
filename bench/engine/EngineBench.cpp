// Cost of one simulated frame of a busy scene (300 objects, 60 running tweens, 20 routines) and
// of rendering a full 1080x1920 frame of it offscreen with the software renderer.

#include "platform/base/Log.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/World.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "platform/widgets/Text.h"

#include <benchmark/benchmark.h>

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

  BusyScene() {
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
  BusyScene scene;
  sdl::FontCache fonts;
  sdl::OffscreenRenderer renderer(fonts, "/nonexistent");
  renderer.Render(scene.world);  // warm the text cache as a running game would be
  for (auto _ : state) {
    scene.world.Step();
    renderer.Render(scene.world);
  }
}
BENCHMARK(BM_RenderOffscreen1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
