// A frame counts as changed exactly when what it draws differs from the frame on screen: on the
// simulated clock, a half-second move changes exactly its thirty frames, a text or activation
// change exactly one, and motion nobody can see (a backdrop drifting under its own edges, a
// tween that runs but moves nothing) changes none.
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"
#include "platform/raster/SceneRenderer.h"

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LineRenderer.h"
#include "platform/widgets/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::raster {
namespace {

class FrameChangeTest : public testing::Test {
 protected:
  LogCapture quiet;
  World world;
  FontCache fonts;
  OffscreenTarget target{540, 960};
  Painter painter{target.Surface(), fonts, "/nonexistent"};

  void SetUp() override {
    painter.SetTransform(0.5f, 0.0f, 0.0f);  // a window of half the design size
    // A backdrop larger than the canvas, like the game's, and a panel with a label on it.
    backdrop = world.CreateObject("Backdrop");
    backdrop->SetSize(Vector2(1240, 2200));
    backdrop->AddComponent<Image>()->SetColor(Color(0.86f, 0.91f, 0.98f));
    panel = world.CreateObject("Panel");
    panel->SetPosition(Camera::Main().ScreenToWorld(Vector3(540, 600, 0)));
    panel->SetSize(Vector2(600, 200));
    panel->AddComponent<Image>()->SetRoundedRectangle(40);
    label = panel->CreateChild("Label")->AddComponent<Text>();
    label->Object()->SetSize(Vector2(600, 200));
    label->SetFontSize(60);
    label->SetText("Play");
    EXPECT_EQ(Frames(1), "#");  // the first frame is always drawn
  }

  // Steps count frames, drawing the changed ones as a window does: '#' drawn, '.' skipped.
  std::string Frames(int count) {
    std::string drawn;
    for (int i = 0; i < count; ++i) {
      world.Step();
      SceneRenderer::Record(world, painter);
      if (painter.Changed()) {
        painter.Execute();
        drawn += '#';
      } else {
        painter.Discard();
        drawn += '.';
      }
    }
    return drawn;
  }

  Ref<SceneObject> backdrop;
  Ref<SceneObject> panel;
  Ref<Text> label;
};

TEST_F(FrameChangeTest, AStillSceneDrawsNothingAfterItsFirstFrame) {
  EXPECT_EQ(Frames(120), std::string(120, '.'));
}

TEST_F(FrameChangeTest, AMoveChangesExactlyTheFramesItRuns) {
  tween::LocalMove(panel, panel->LocalPosition() + Vector3(200, 0, 0), 0.5f);
  // Its first step is at its start, where nothing has moved yet; then thirty frames move it.
  EXPECT_EQ(Frames(40), "." + std::string(30, '#') + std::string(9, '.'));
}

TEST_F(FrameChangeTest, TextColourAndActivationChangesDrawOneFrameEach) {
  label->SetText("Play");  // the same text again changes nothing
  EXPECT_EQ(Frames(3), "...");
  label->SetText("Quit");
  EXPECT_EQ(Frames(3), "#..");
  panel->GetComponent<Image>()->SetColor(Color(1, 0, 0));
  EXPECT_EQ(Frames(3), "#..");
  label->Object()->SetActive(false);
  EXPECT_EQ(Frames(2), "#.");
  label->Object()->SetActive(true);
  EXPECT_EQ(Frames(2), "#.");
  auto line = world.CreateObject("Trace")->AddComponent<LineRenderer>();
  line->SetPositions({Vector3(0, 0, 0), Vector3(100, 100, 0)});
  line->SetStartWidth(20);
  line->SetEndWidth(20);
  EXPECT_EQ(Frames(2), "#.");
  line->SetPosition(1, Vector3(120, 100, 0));  // the finger moves on
  EXPECT_EQ(Frames(2), "#.");
}

TEST_F(FrameChangeTest, MotionThatShowsNothingDrawsNothing) {
  // The backdrop drifts and breathes, but always covers the whole canvas in one colour.
  tween::LocalMove(backdrop, Vector3(30, -20, 0), 1.0f);
  tween::Scale(backdrop, 1.1f, 1.0f);
  // A move to where the panel already is runs for a second and moves nothing.
  tween::LocalMove(panel, panel->LocalPosition(), 1.0f);
  EXPECT_EQ(Frames(90), std::string(90, '.'));
}

TEST_F(FrameChangeTest, AnExposedWindowDrawsAgainThoughNothingChanged) {
  painter.Invalidate();
  EXPECT_EQ(Frames(2), "#.");
}

}  // namespace
}  // namespace engine::raster
