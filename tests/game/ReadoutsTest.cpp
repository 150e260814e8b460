// The per-frame read-outs, the debug line and the background's slow breathing.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "MainGameManagerProbe.h"
#include "game/flow/FrameRateReadout.h"
#include "platform/tween/ReducedMotion.h"

#include <vector>

namespace {

TEST(FrameRateReadoutTest, TruncatesTheFloatQuotient) {
  struct Case {
    float frameTime;
    std::optional<std::string> shown;
  };
  const Case cases[] = {
      {0.025f, "40"}, {1.0f / 60.0f, "59"},  // the quotient of floats falls just below 60
      {0.5f, "2"},    {0.0f, std::nullopt}, {-1.0f, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(game::FrameRateReadout(c.frameTime), c.shown) << c.frameTime;
}

TEST(ReadoutsTest, FpsLabelChangesOnlyWhileShown) {
  GameTestScene scene;
  scene.game->FPS()->SetText("x");
  scene.game->FPS()->Object()->SetActive(false);
  scene.Start();
  scene.world.Step();
  EXPECT_EQ(scene.game->FPS()->GetText(), "x");
  scene.game->FPS()->Object()->SetActive(true);
  scene.world.Step();
  EXPECT_EQ(scene.game->FPS()->GetText(), "59");
}

TEST(ReadoutsTest, LevelPoolSizesAreMirroredEveryFrame) {
  GameTestScene scene;
  scene.Start();
  MainGameManagerProbe::SetPoolSizes(*scene.game, 3, 1, 7);
  scene.world.Step();
  EXPECT_EQ(scene.game->FirstLevelsCount(), 3);
  EXPECT_EQ(scene.game->SecondLevelsCount(), 0);
  EXPECT_EQ(scene.game->FourthLevelsCount(), 1);
}

TEST(ReadoutsTest, DebugTextAppendsAndStartsOverWhenItOverflows) {
  GameTestScene scene;
  engine::Text& line = *scene.game->DebugLine();
  line.Object()->SetSize({400.0f, 40.0f});
  line.SetFontSize(20.0f);
  scene.game->SetDebugText("a");
  scene.game->SetDebugText("b");
  EXPECT_EQ(line.GetText(), "a___b___");

  line.SetText(std::string(2000, 'w'));
  ASSERT_TRUE(line.IsTruncated());
  scene.game->SetDebugText("z");
  EXPECT_EQ(line.GetText(), "z___");
}

TEST(BackgroundTest, BreathesOutAndBackInOneCycle) {
  GameTestScene scene;
  scene.Start();
  const engine::Ref<engine::SceneObject> background = scene.game->MainBackGround();
  scene.world.StepFrames(125 * 60 + 1);
  EXPECT_FLOAT_EQ(background->LocalScale().x, 1.25f);
  EXPECT_FLOAT_EQ(background->LocalScale().z, 1.25f);
  scene.world.StepFrames(125 * 60 + 1);
  EXPECT_FLOAT_EQ(background->LocalScale().x, 1.0f);
  scene.world.StepFrames(60 * 60);
  EXPECT_GT(background->LocalScale().x, 1.0f) << "the next cycle is under way";
}

// The breathing is far slower than a pixel a frame: the backdrop takes a new place only every half
// second, so the frames between draw nothing new; with motion reduced it stands still.
TEST(BackgroundTest, MovesEveryHalfSecondAndStandsStillWithMotionReduced) {
  GameTestScene scene;
  scene.Start();
  const engine::Ref<engine::SceneObject> background = scene.game->MainBackGround();
  scene.world.StepFrames(600);
  std::vector<int> movedAt;
  engine::Vector3 scale = background->LocalScale(), place = background->Position();
  for (int frame = 1; frame <= 90; ++frame) {
    scene.world.Step();
    if (background->LocalScale() != scale || background->Position() != place) movedAt.push_back(frame);
    scale = background->LocalScale();
    place = background->Position();
  }
  EXPECT_EQ(movedAt.size(), 3u);
  for (std::size_t i = 1; i < movedAt.size(); ++i) EXPECT_EQ(movedAt[i] - movedAt[i - 1], 30);

  engine::tween::SetReducedMotion(true);
  scene.world.StepFrames(120);
  EXPECT_EQ(background->LocalScale(), scale);
  EXPECT_EQ(background->Position(), place);
  engine::tween::SetReducedMotion(false);
  scene.world.StepFrames(30);
  EXPECT_GT(background->LocalScale().x, scale.x) << "breathes on once motion is back";
}

}  // namespace
