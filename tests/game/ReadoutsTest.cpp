// The per-frame read-outs, the debug line and the background's slow breathing.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "MainGameManagerProbe.h"
#include "game/flow/FrameRateReadout.h"

namespace {

// Checks small pieces of display that change as frames pass: the frame rate label, the mirrored
// pool counts, the debug line and the background's size. The frame rate function is tested by
// itself first, then through the label in a running scene.
TEST(FrameRateReadoutTest, TruncatesTheFloatQuotient) {
  struct Case {
    float frameTime;
    std::optional<std::string> shown;
  };
  // One divided by 0.025 gives 40. A frame time of zero or below gives no text at all, so no
  // quotient is ever shown for it.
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
  // The simulated frame lasts 1/60 s, which truncates to 59 as in the table above.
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
  // A fixed box and font size make the overflow certain: 2000 letters cannot fit into 400 by 40.
  line.Object()->SetSize({400.0f, 40.0f});
  line.SetFontSize(20.0f);
  scene.game->SetDebugText("a");
  scene.game->SetDebugText("b");
  EXPECT_EQ(line.GetText(), "a___b___");

  line.SetText(std::string(2000, 'w'));
  // Checks the precondition first. The text already in the line overflows, so the next message
  // replaces it instead of being appended.
  ASSERT_TRUE(line.IsTruncated());
  scene.game->SetDebugText("z");
  EXPECT_EQ(line.GetText(), "z___");
}

TEST(BackgroundTest, BreathesOutAndBackInOneCycle) {
  GameTestScene scene;
  scene.Start();
  const engine::Ref<engine::SceneObject> background = scene.game->MainBackGround();
  // 125 s of 60 frames, plus one frame in which the tween starts. The way back takes just as long,
  // so a full cycle is about 250 s.
  scene.world.StepFrames(125 * 60 + 1);
  EXPECT_FLOAT_EQ(background->LocalScale().x, 1.25f);
  EXPECT_FLOAT_EQ(background->LocalScale().z, 1.25f);
  scene.world.StepFrames(125 * 60 + 1);
  EXPECT_FLOAT_EQ(background->LocalScale().x, 1.0f);
  scene.world.StepFrames(60 * 60);
  EXPECT_GT(background->LocalScale().x, 1.0f) << "the next cycle is under way";
}

}  // namespace
