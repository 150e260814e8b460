// Offscreen software render of one full 1080x1920 frame of every screen of the game, popups
// and the play screen mid-trace included, as the driver's screenshots and a window without a
// GPU draw them. Each iteration runs one simulated frame (tweens move) and renders it.

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/raster/FontCache.h"
#include "platform/raster/FontMetricsHook.h"
#include "platform/raster/OffscreenRenderer.h"
#include "platform/raster/SceneRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "scene/GameScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr const char* kAnswered = R"({"Coins":450,"gender":"male","age":"belowEighteen"})";

// The game scene on an in-memory store, started, with the named screen and popup shown.
struct GameScreen {
  LogCapture quiet;
  std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
  raster::FontCache fonts;
  raster::FontMetricsHook metrics{fonts};
  World world;
  raster::OffscreenRenderer renderer{fonts, "/nonexistent"};

  GameScreen(bool firstRun, const std::string& screen, const std::string& popup) {
    KeyValueStore::SetCurrent(store.get());
    if (!firstRun && !store->Set("Player", kAnswered)) throw std::runtime_error("the store refused the profile");
    scene::GameScene::Build(world, scene::GameOptions{"en", {}});
    world.StepFrames(5);
    if (!screen.empty()) {
      for (const char* other : {"Menus/MainMenu", "Menus/LocationsMenu", "Menus/LocationMenu", "Play"}) {
        if (auto object = Canvas()->Find(other)) object->SetActive(other == screen);
      }
    }
    if (!popup.empty()) {
      // As the game's show tween leaves it: active at full scale.
      Ref<SceneObject> shown = Canvas()->Find("Popups/" + popup);
      shown->SetActive(true);
      shown->SetLocalScale(Vector3::One());
    }
    world.StepFrames(60);  // show tweens settle
  }
  ~GameScreen() { KeyValueStore::SetCurrent(nullptr); }

  Ref<SceneObject> Canvas() const { return world.FindObject("Canvas"); }

  // Seven ring tiles on the play screen and a trace line through four of them to the finger;
  // a translucent one fades in from half-transparent white as the game's does.
  void AddTrace(bool translucent) {
    Ref<SceneObject> play = Canvas()->Find("Play");
    std::vector<Vector3> centres;
    for (int i = 0; i < 7; ++i) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 7.0f;
      const Vector3 at(330.0f * std::sin(angle), -420.0f + 330.0f * std::cos(angle), 0.0f);
      auto tile = play->CreateChild("Tile" + std::to_string(i));
      tile->SetLocalPosition(at);
      tile->SetSize(Vector2(190.0f, 190.0f));
      tile->AddComponent<Image>()->SetRoundedRectangle(95.0f);
      centres.push_back(play->TransformPoint(at));
    }
    auto trace = play->CreateChild("Trace");
    auto line = trace->AddComponent<LineRenderer>();
    line->SetPositions({centres[0], centres[2], centres[5], centres[3], centres[3] + Vector3(120.0f, 200.0f, 0.0f)});
    line->SetStartWidth(40.0f);
    line->SetEndWidth(40.0f);
    line->SetStartColor(translucent ? Color(1.0f, 1.0f, 1.0f, 0.5f) : Color(0.95f, 0.55f, 0.2f, 1.0f));
    line->SetEndColor(translucent ? Color::White() : Color(0.95f, 0.55f, 0.2f, 1.0f));
    line->SetCornerVertices(8);
    line->SetCapVertices(8);
    line->SetSortingOrder(-1);
    world.Step();
  }
};

void RenderLoop(benchmark::State& state, GameScreen& screen, const std::string& name) {
  screen.renderer.Render(screen.world);  // warm the caches as a running game would be
  // GLOSSRING_BENCH_SHOTS=DIR writes each screen as measured, to see what is measured.
  if (const char* shots = std::getenv("GLOSSRING_BENCH_SHOTS")) {
    std::string file = name;
    std::replace(file.begin(), file.end(), '/', '-');
    screen.renderer.Screenshot(screen.world, std::string(shots) + "/" + file + ".png");
  }
  for (auto _ : state) {
    screen.world.Step();
    screen.renderer.Render(screen.world);
  }
}

void BM_Screen(benchmark::State& state, bool firstRun, const char* screen, const char* popup) {
  GameScreen game(firstRun, screen, popup);
  RenderLoop(state, game, std::string(screen[0] ? screen : "FirstRun") + "-" + popup);
}

void BM_PlayMidTrace(benchmark::State& state, const char* popup, bool translucent) {
  GameScreen game(false, "Play", popup);
  game.AddTrace(translucent);
  RenderLoop(state, game, std::string("PlayMidTrace-") + popup + (translucent ? "-translucent" : ""));
}

// What a window pays for a frame that changed nothing: the simulated frame, recording its draw
// list and finding it equal to the one on screen.
void BM_UnchangedFrame(benchmark::State& state, bool firstRun, const char* screen) {
  GameScreen game(firstRun, screen, "");
  raster::OffscreenTarget target(540, 960);
  raster::Painter painter(target.Surface(), game.fonts, "/nonexistent");
  painter.SetTransform(0.5f, 0.0f, 0.0f);
  raster::SceneRenderer::Record(game.world, painter);
  painter.Execute();
  long long drawn = 0;
  for (auto _ : state) {
    game.world.Step();
    raster::SceneRenderer::Record(game.world, painter);
    if (painter.Changed()) {
      painter.Execute();
      ++drawn;
    } else {
      painter.Discard();
    }
  }
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK_CAPTURE(BM_UnchangedFrame, MainMenu, false, "Menus/MainMenu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnchangedFrame, FirstRunGenderPopup, true, "")->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Screen, FirstRunGenderPopup, true, "", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, AgePopup, true, "", "AgePopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, MainMenu, false, "Menus/MainMenu", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, SettingsPopup, false, "Menus/MainMenu", "SettingsPopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, QuitPopup, false, "Menus/MainMenu", "QuitPopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, LocationsMenu, false, "Menus/LocationsMenu", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, LocationMenu, false, "Menus/LocationMenu", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, Play, false, "Play", "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, PlayMainMenuPopup, false, "Play", "MainMenuPopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, PlayBuyTipPopup, false, "Play", "BuyTipPopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, LevelCompletePopup, false, "Play", "LevelCompletePopup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, LocationCompletePopup, false, "Play", "LocationCompletePopup")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayMidTrace, NoPopup, "", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayMidTrace, UnderBuyTipPopup, "BuyTipPopup", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlayMidTrace, TranslucentLine, "", true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
