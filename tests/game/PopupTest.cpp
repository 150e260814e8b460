// Opening and closing popups, frame by frame on the simulated clock (60 frames a second): the
// growth and shake, the shrink and hide, the blur objects and the screens' input switches.
#include <gtest/gtest.h>

#include "GameTestScene.h"

namespace {

// Follows a popup through its life one simulated frame at a time. Showing activates it at once and
// switches off the raycasters of both screens; one frame applies the start size, nine grow it and
// twelve shake it. Hiding shrinks it in one plus nine frames, and one frame later deactivates it
// and switches the raycasters on. The tests count these frames exactly, so a change to a tween's
// length must be matched in the constants here.
constexpr int kGrowFrames = 9;    // 0.15 s
// At 60 frames a second, 0.2 s is 12 frames, just as 0.15 s is 9.
constexpr int kShakeFrames = 12;  // 0.2 s

class PopupTest : public testing::Test {
 protected:
  void SetUp() override {
    EXPECT_TRUE(scene.store->Set("Player", R"({"gender":"male","age":"belowEighteen"})"));
    scene.Start();
    popup = scene.game->QuitPopup();
  }

  float ScaleX() const { return popup->LocalScale().x; }
  bool InputOn() const {
    return scene.game->MainGraphicRaycaster()->Enabled() && scene.game->MainMenuGraphicRaycaster()->Enabled();
  }
  // Not the opposite of InputOn: with one raycaster on and the other off, both helpers return
  // false. Each test thus pins both switches.
  bool InputOff() const {
    return !scene.game->MainGraphicRaycaster()->Enabled() && !scene.game->MainMenuGraphicRaycaster()->Enabled();
  }

  GameTestScene scene;
  engine::Ref<engine::SceneObject> popup;
};

TEST_F(PopupTest, OpeningShowsAtOnceThenGrowsAndShakes) {
  scene.game->ShowPopup(popup);
  EXPECT_TRUE(popup->ActiveSelf());
  // The blur object goes off when a popup opens and comes on as soon as a close begins, before the
  // popup has shrunk.
  EXPECT_FALSE(scene.blur->ActiveSelf());
  EXPECT_TRUE(InputOff());

  scene.world.Step();  // the first tween step applies the start
  EXPECT_FLOAT_EQ(ScaleX(), 0.001f);
  // Eight of the nine growth frames: the size must be close to full but not there yet, and the
  // ninth frame lands on exactly 1.
  scene.world.StepFrames(kGrowFrames - 1);
  EXPECT_GT(ScaleX(), 0.5f);
  EXPECT_LT(ScaleX(), 1.0f);
  scene.world.Step();
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);

  bool shook = false;
  // Eleven of the twelve shake frames. One frame off size 1 is enough, since a shake may also pass
  // through 1; the twelfth must bring the size back.
  for (int i = 0; i < kShakeFrames - 1; ++i) {
    scene.world.Step();
    shook = shook || ScaleX() != 1.0f;
  }
  EXPECT_TRUE(shook);
  scene.world.Step();
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(popup->LocalScale().y, 1.0f);
  EXPECT_TRUE(InputOff()) << "the screens stay off while the popup is open";
}

TEST_F(PopupTest, ClosingShrinksThenHidesAndTurnsTheScreensOn) {
  scene.game->ShowPopup(popup);
  // 1 + 9 + 12 = 22 frames, after which the popup is fully open and at rest.
  scene.world.StepFrames(1 + kGrowFrames + kShakeFrames);

  scene.game->HidePopup(popup);
  EXPECT_TRUE(scene.blur->ActiveSelf());
  // Ten frames bring the popup down to its closed size, but it is still active and input is still
  // off until the hide routine runs again.
  scene.world.StepFrames(1 + kGrowFrames);
  EXPECT_FLOAT_EQ(ScaleX(), 0.001f);
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_TRUE(InputOff());
  scene.world.Step();  // the routine resumes in the frame after the shrink ended
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_TRUE(InputOn());
}

TEST_F(PopupTest, ReopenedPopupGrowsFromItsClosedSize) {
  scene.game->ShowPopup(popup);
  scene.world.StepFrames(1 + kGrowFrames + kShakeFrames);
  scene.game->HidePopup(popup);
  // Eleven frames: one for the start, nine for the shrink and one in which the popup is hidden.
  scene.world.StepFrames(kGrowFrames + 2);

  scene.game->ShowPopup(popup);
  scene.world.Step();
  EXPECT_FLOAT_EQ(ScaleX(), 0.001f);
  scene.world.StepFrames(kGrowFrames);
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(PopupTest, ClosingAClosedPopupOnlyShowsTheBlur) {
  scene.blur->SetActive(false);
  // Both values are set against what a full close would leave. The blur must change, while the
  // raycaster must stay off, which shows that the rest of the close is skipped for an inactive
  // popup.
  scene.game->MainGraphicRaycaster()->SetEnabled(false);
  scene.game->HideQuitPopup();
  // Fourteen frames, more than the eleven a real close takes, so a late hide step would have run
  // by now.
  scene.world.StepFrames(kGrowFrames + 5);
  EXPECT_TRUE(scene.blur->ActiveSelf());
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_FALSE(scene.game->MainGraphicRaycaster()->Enabled()) << "the switches are left as they are";
  EXPECT_FLOAT_EQ(ScaleX(), 0.001f);
}

TEST_F(PopupTest, AnyPopupFinishingItsCloseTurnsTheScreensOn) {
  engine::Ref<engine::SceneObject> hint = scene.game->BuyTipPopup();
  scene.game->ShowPopup(popup);
  scene.game->ShowPopup(hint);
  scene.world.StepFrames(1 + kGrowFrames + kShakeFrames);
  scene.game->HideQuitPopup();
  scene.world.StepFrames(kGrowFrames + 2);
  EXPECT_TRUE(hint->ActiveSelf());
  // The switches do not count open popups: the first close to finish turns input on, even with the
  // hint popup still showing.
  EXPECT_TRUE(InputOn());
}

TEST_F(PopupTest, OpeningWhileClosingEndsHidden) {
  scene.game->ShowPopup(popup);
  scene.world.StepFrames(1 + kGrowFrames + kShakeFrames);
  scene.game->HidePopup(popup);
  // Three frames in, the shrink is still running when the popup is shown again.
  scene.world.StepFrames(3);
  scene.game->ShowPopup(popup);
  // 23 frames, long enough for the earlier close to reach its end. It still hides the popup, as
  // showing it again does not call that off.
  scene.world.StepFrames(kGrowFrames + kShakeFrames + 2);
  EXPECT_FALSE(popup->ActiveSelf());
}

TEST(PopupOperationsTest, NamedOperationsOpenAndCloseTheirPopups) {
  // Member pointers tie a show method, its hide method and the popup they act on into one row, so
  // a method wired to the wrong popup fails under that popup's name.
  struct Pair {
    void (MainGameManager::*show)();
    void (MainGameManager::*hide)();
    engine::Ref<engine::SceneObject> MainGameScreens::*popup;
  };
  const Pair pairs[] = {
      {&MainGameManager::ShowGenderPopup, &MainGameManager::HideGenderPopup, &MainGameScreens::GenderPopup},
      {&MainGameManager::ShowAgePopup, &MainGameManager::HideAgePopup, &MainGameScreens::AgePopup},
      {&MainGameManager::ShowQuitPopup, &MainGameManager::HideQuitPopup, &MainGameScreens::QuitPopup},
  };
  GameTestScene fresh;  // a first run keeps the questionnaire popups
  fresh.Start();
  // A first run opens the gender popup by itself. It is closed first so that its row, like the
  // others, begins with a hidden popup.
  fresh.game->HideGenderPopup();
  fresh.world.StepFrames(kGrowFrames + 2);
  for (const Pair& pair : pairs) {
    engine::Ref<engine::SceneObject> target = fresh.game->Screens().*pair.popup;
    ((*fresh.game).*pair.show)();
    EXPECT_TRUE(target->ActiveSelf()) << target->Name();
    fresh.world.StepFrames(1 + kGrowFrames + kShakeFrames);
    ((*fresh.game).*pair.hide)();
    fresh.world.StepFrames(kGrowFrames + 2);
    EXPECT_FALSE(target->ActiveSelf()) << target->Name();
  }
}

}  // namespace
