// The play screen while a finger traces round the ring, drawn as a window draws it (only the
// areas where the frame differs from the last) and beside it drawn whole each frame: every frame
// shows the very same picture, and the frames of the trace itself (a letter appears in its slot
// or leaves it, the line follows the finger, the tile's letter changes colour) are drawn in areas,
// not whole.
#include <gtest/gtest.h>

#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "platform/base/Log.h"
#include "platform/core/ScreenRect.h"
#include "platform/raster/FontMetricsHook.h"
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"
#include "platform/raster/SceneRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "scene/GameScene.h"

#include <cstring>
#include <map>
#include <string>

namespace {

using namespace engine;

constexpr int kWidth = 270;  // a quarter of the design canvas each way
constexpr int kHeight = 480;

bool SamePixels(const raster::OffscreenTarget& a, const raster::OffscreenTarget& b) {
  for (int y = 0; y < kHeight; ++y) {
    if (std::memcmp(static_cast<const char*>(a.Surface()->pixels) + y * a.Surface()->pitch,
                    static_cast<const char*>(b.Surface()->pixels) + y * b.Surface()->pitch, kWidth * 4) != 0) {
      return false;
    }
  }
  return true;
}

TEST(TraceRedraw, EveryFrameDrawnInAreasShowsTheWholeRendersPicture) {
  LogCapture quiet;
  std::unique_ptr<KeyValueStore> store = KeyValueStore::OpenInMemory();
  KeyValueStore::SetCurrent(store.get());
  ASSERT_TRUE(store->Set("Player", R"({"Coins":450,"gender":"male","age":"belowEighteen","tutorialWatched":true})"));
  raster::FontCache fonts;
  raster::FontMetricsHook metrics(fonts);
  {
    World world;
    scene::GameOptions options;
    options.language = "en";
    options.chapters = std::string(GLOSSRING_TEST_DATA_DIR) + "/two-chapters.json";
    Ref<MainGameManager> game = scene::GameScene::Build(world, options).Game();
    world.StepFrames(2);
    const auto& chapter = LevelManager::Instance()->CurrentLocationCollections()->Locations[0];
    game->CurrentSelectedLocation = chapter;
    game->SelectLevel(chapter->Levels[0], true);
    world.StepFrames(60);
    WordCirlceController& circle = *game->MainWordCirlceController();
    std::map<char, Vector2> tile;
    for (const auto& letter : circle.Letters) {
      if (!letter->Object()->ActiveInHierarchy() || letter->AssociatedLetter().size() != 1) continue;
      const ScreenRect rect = ScreenRect::Of(*letter->Object());
      tile[letter->AssociatedLetter()[0]] = {rect.centreX, rect.centreY};
    }
    ASSERT_EQ(tile.size(), 5u) << "the level's ring is c a t s h";

    raster::OffscreenTarget window(kWidth, kHeight);
    raster::Painter painter(window.Surface(), fonts, "/nonexistent");
    raster::OffscreenTarget whole(kWidth, kHeight);
    raster::Painter reference(whole.Surface(), fonts, "/nonexistent");
    for (raster::Painter* p : {&painter, &reference}) p->SetTransform(0.25f, 0.0f, 0.0f);
    int traced = 0;      // frames drawn while the finger is down
    int inAreas = 0;     // of those, drawn in areas
    bool down = false;
    const auto frame = [&](const std::string& what) {
      world.Step();
      raster::SceneRenderer::Record(world, painter);
      if (!painter.Changed()) {
        painter.Discard();
        return;
      }
      const std::vector<SDL_Rect> areas = painter.ExecuteChanges();
      raster::SceneRenderer::Draw(world, reference);
      ASSERT_TRUE(SamePixels(window, whole)) << what;
      if (!down) return;
      ++traced;
      if (!(areas.size() == 1 && areas[0].w == kWidth && areas[0].h == kHeight)) ++inAreas;
    };
    Input& input = world.GetInput();
    frame("the level shown");
    down = true;
    input.PushPointerDown(0, tile['c']);
    for (int i = 0; i < 4; ++i) frame("c pressed");
    // On to a and t, then back and forth between them (t taken off and put on again), the line
    // following the finger in four steps a tile.
    Vector2 finger = tile['c'];
    for (const char to : std::string("atatat")) {
      const Vector2 from = finger;
      finger = tile[to];
      for (int i = 1; i <= 4; ++i) {
        const float f = static_cast<float>(i) / 4.0f;
        input.PushPointerMove(0, {from.x + (finger.x - from.x) * f, from.y + (finger.y - from.y) * f});
        frame(std::string("towards ") + to);
      }
      for (int i = 0; i < 3; ++i) frame(std::string("on ") + to);
    }
    down = false;
    input.PushPointerUp(0, tile['t']);
    for (int i = 0; i < 90; ++i) frame("cat found");
    ASSERT_TRUE(game->CurrentSelectedLevel->words[0]->wordPassed) << "the trace spelled cat";
    EXPECT_GT(traced, 40);
    EXPECT_GE(inAreas * 10, traced * 9) << inAreas << " of " << traced << " trace frames drawn in areas";
  }
  KeyValueStore::SetCurrent(nullptr);
}

}  // namespace
