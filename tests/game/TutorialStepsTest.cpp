// The tutorial steps on the game controller alone: where and how big each pointer comes, what
// stopping a step leaves behind, and which starts are skipped.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "MainGameManagerProbe.h"

namespace {

using Item = MainGameManager::TutorialItem;

// Supplies the pointers and anchors that the steps read. Googletest builds the fixture anew for
// each test, so a running step or a played mark does not carry over to the next one.
class TutorialStepsTest : public testing::Test {
 protected:
  void SetUp() override {
    scene.Start();
    for (auto field : {&MainGameScreens::DefenitionBarTutorialal, &MainGameScreens::WordCircleTutorial,
                       &MainGameScreens::TipTutorial}) {
      engine::Ref<engine::SceneObject> pointer = scene.world.CreateObject("Pointer", play());
      // Created inactive, so finding a pointer active later shows that its step switched it on.
      pointer->SetActive(false);
      scene.game->Screens().*field = pointer;
    }
    scene.circle->DefenitionBar = Anchor("DefenitionBar", {0.0f, 460.0f, 0.0f});
    scene.circle->Pivot = Anchor("Pivot", {0.0f, -430.0f, 0.0f});
    scene.circle->HintButton = Anchor("HintButton", {400.0f, -820.0f, 0.0f});
  }
  engine::Ref<engine::SceneObject> play() const { return engine::Ref<engine::SceneObject>(scene.circle->Object()); }
  engine::Ref<engine::SceneObject> Anchor(const std::string& name, engine::Vector3 at) {
    engine::Ref<engine::SceneObject> anchor = scene.world.CreateObject(name, play());
    anchor->SetPosition(at);
    return anchor;
  }

  GameTestScene scene;
};

// Runs the three steps in turn on one game. A start with a wait of 0 shows its pointer on the next
// frame, and the stop ending each round clears the current step for the next.
TEST_F(TutorialStepsTest, EachPointerComesOnItsAnchorAndShrinksToItsScaleInAFifthOfASecond) {
  struct Case {
    const char* name;
    void (MainGameManager::*start)(float);
    engine::Ref<engine::SceneObject> MainGameScreens::*pointer;
    engine::Ref<engine::SceneObject> WordCirlceController::*anchor;
    Item item;
    float from;
    float to;
  };
  const Case cases[] = {
      {"definition bar", &MainGameManager::PlayDefenitionTutorial, &MainGameScreens::DefenitionBarTutorialal,
       &WordCirlceController::DefenitionBar, Item::DefenitionBar, 7.0f, 1.0f},
      {"word circle", &MainGameManager::PlayWordCircleTutorial, &MainGameScreens::WordCircleTutorial,
       &WordCirlceController::Pivot, Item::WordCircle, 50.0f, 8.4499f},
      {"hint", &MainGameManager::PlayTipTutorial, &MainGameScreens::TipTutorial, &WordCirlceController::HintButton,
       Item::Tip, 100.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainGameManager& game = *scene.game;
    (game.*c.start)(0.0f);
    EXPECT_TRUE(game.PlayingTutorial());
    EXPECT_EQ(game.CurrentTutorialItem(), Item::None) << "until the wait of 0 seconds is over";
    scene.world.Step();
    const engine::Ref<engine::SceneObject>& pointer = game.Screens().*c.pointer;
    EXPECT_EQ(game.CurrentTutorialItem(), c.item);
    EXPECT_EQ(game.CurrentTutorialObject(), pointer);
    EXPECT_TRUE(pointer->ActiveSelf());
    const engine::Vector3 at = pointer->Position();
    const engine::Vector3 anchor = ((*scene.circle).*c.anchor)->Position();
    EXPECT_FLOAT_EQ(at.x, anchor.x);
    EXPECT_FLOAT_EQ(at.y, anchor.y);
    // One frame has already gone by, so the scale is checked as a range, not yet down to its final
    // value.
    EXPECT_GT(pointer->LocalScale().x, c.to);
    EXPECT_LE(pointer->LocalScale().x, c.from);
    // Twelve frames at 60 a second are 0.2 seconds, the whole of the shrink.
    scene.world.StepFrames(12);
    EXPECT_FLOAT_EQ(pointer->LocalScale().x, c.to);
    EXPECT_FLOAT_EQ(pointer->LocalScale().z, c.to);
    game.StopTutorial();
    EXPECT_FALSE(pointer->ActiveSelf());
    EXPECT_EQ(game.CurrentTutorialObject(), pointer) << "the reference stays";
  }
}

// The rows share one game, so their order matters: the first stop sets the definition mark and the
// second row expects it false again, which shows that a stop rewrites both marks instead of adding
// to them.
TEST_F(TutorialStepsTest, StoppingMarksOnlyTheStepJustStoppedAndLeavesGatesAndProfileAlone) {
  struct Case {
    Item stopped;
    bool defenitionPlayed;
    bool circlePlayed;
  };
  const Case cases[] = {{Item::DefenitionBar, true, false},
                        {Item::WordCircle, false, true},
                        {Item::Tip, false, false},
                        {Item::None, false, false}};
  MainGameManager& game = *scene.game;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stopped));
    // The probe gives the gates by reference, so a step can be made to look current without
    // starting it or waiting a frame.
    MainGameTutorialGates& gates = MainGameManagerProbe::Gates(game);
    gates.PlayingTutorial = true;
    gates.CurrentTutorialItem = c.stopped;
    // Opened beforehand, because a stop that closed a gate would go unnoticed if the gates were
    // already closed.
    gates.AllowSwipeDifinitionBar = gates.AllowLineWord = gates.AllowHitTip = true;
    game.StopTutorial();
    EXPECT_FALSE(game.PlayingTutorial());
    EXPECT_EQ(game.CurrentTutorialItem(), Item::None);
    EXPECT_EQ(game.DefenitionBarTutorialPlayed(), c.defenitionPlayed);
    EXPECT_EQ(game.WordCircleTutorialPlayed(), c.circlePlayed);
    EXPECT_FALSE(game.TipTutorialPlayed());
    EXPECT_TRUE(game.AllowSwipeDifinitionBar() && game.AllowLineWord() && game.AllowHitTip());
    EXPECT_FALSE(game.Player()->tutorialWatched);
  }
}

TEST_F(TutorialStepsTest, AStartIsSkippedOnlyWhenItInterruptsItsOwnStep) {
  MainGameManager& game = *scene.game;
  game.PlayDefenitionTutorial(0.0f);
  scene.world.Step();
  ASSERT_EQ(game.CurrentTutorialItem(), Item::DefenitionBar);
  // A start first stops whatever is running. Here that stop marks the definition step as played,
  // and the start then finds its own mark and gives up, so the game ends with no step at all.
  game.PlayDefenitionTutorial(0.0f);
  EXPECT_FALSE(game.PlayingTutorial()) << "step 1 interrupting itself starts nothing";
  scene.world.StepFrames(3);
  EXPECT_EQ(game.CurrentTutorialItem(), Item::None);

  // The player's swipe: its own stop, then the circle step, which stops again and starts.
  game.PlayDefenitionTutorial(0.0f);
  // The start just above was made with no current item, so its own stop cleared the mark left by
  // the skipped start and the step could begin.
  scene.world.Step();
  game.StopTutorial();
  EXPECT_TRUE(game.DefenitionBarTutorialPlayed());
  EXPECT_FALSE(game.WordCircleTutorialPlayed());
  game.PlayWordCircleTutorial(0.0f);
  // The item was already None when the circle step made its stop, so the definition mark set by
  // the swipe is wiped here.
  EXPECT_FALSE(game.DefenitionBarTutorialPlayed());
  EXPECT_FALSE(game.WordCircleTutorialPlayed());
  scene.world.Step();
  EXPECT_EQ(game.CurrentTutorialItem(), Item::WordCircle);

  // The hint step is never marked, so it starts whenever it is asked for, even over itself.
  game.PlayTipTutorial(0.0f);
  scene.world.Step();
  ASSERT_EQ(game.CurrentTutorialItem(), Item::Tip);
  game.PlayTipTutorial(0.0f);
  EXPECT_TRUE(game.PlayingTutorial());
  scene.world.Step();
  EXPECT_EQ(game.CurrentTutorialItem(), Item::Tip);
}

TEST_F(TutorialStepsTest, ALevelWithEveryWordFoundStartsNoStep) {
  auto level = testdata::Level({"cat"});
  level->words[0]->wordPassed = true;
  scene.circle->SetCurrentLevel(level);
  scene.game->PlayDefenitionTutorial(1.0f);
  EXPECT_FALSE(scene.game->PlayingTutorial()) << "nothing to finish there, and no way off the screen";
  // 120 frames are two seconds, twice the requested wait, so a start that was merely waiting would
  // have shown by now.
  scene.world.StepFrames(120);
  EXPECT_EQ(scene.game->CurrentTutorialItem(), Item::None);
}

}  // namespace
