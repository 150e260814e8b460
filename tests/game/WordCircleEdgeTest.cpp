// The word circle where its inputs leave it no ordinary way out: letters with one arrangement only,
// levels with fewer records than cards, a demonstration with fewer than two tiles, and a frame
// with a trace in progress but no finger on the screen.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "platform/core/Camera.h"

namespace {

class WordCircleEdgeTest : public testing::Test {
 protected:
  void SetUp() override {
    EXPECT_TRUE(scene.store->Set("Player", R"({"Coins":100,"gender":"male","age":"belowEighteen","tutorialWatched":true})"));
    scene.Start();
    scene.game->MainWordCirlceController()->Object()->SetActive(true);
  }

  // A ring tile with letter under the circle, its line renderer made as a set-up makes it.
  engine::Ref<LetterController> Tile(const std::string& letter) {
    auto tile = scene.world.CreateObject("Tile", engine::Ref<engine::SceneObject>(scene.circle->Object()))
                    ->AddComponent<LetterController>();
    tile->SetLeter(letter, scene.circle.Get());
    scene.circle->Letters.push_back(tile);
    scene.circle->LineRenderers.push_back(tile->Object()->AddComponent<engine::LineRenderer>());
    return tile;
  }

  GameTestScene scene;
};

TEST_F(WordCircleEdgeTest, AShuffleEndsEvenWhenOnlyTheStoredOrderExists) {
  const struct {
    const char* letters;
    const char* expected;
  } cases[] = {{"aaa", "aaa"}, {"a", "a"}, {"ab", "ba"}, {"ёё", "ёё"}};
  for (const auto& c : cases) {
    scene.circle->ShufleWord(c.letters);
    EXPECT_EQ(scene.circle->ShufledWord, c.expected) << c.letters;
  }
}

TEST_F(WordCircleEdgeTest, ALevelIsCompleteWithAtLeastOneRecordAllPassed) {
  auto level = testdata::Level({});
  scene.circle->SetCurrentLevel(level);
  EXPECT_FALSE(scene.circle->LevelIsMatched()) << "no records: nothing to complete";
  level->words.push_back(testdata::Word("cat"));
  EXPECT_FALSE(scene.circle->LevelIsMatched());
  level->words[0]->wordPassed = true;
  EXPECT_TRUE(scene.circle->LevelIsMatched()) << "one record, passed, and nothing read past it";
  level->words.push_back(testdata::Word("act"));
  EXPECT_FALSE(scene.circle->LevelIsMatched());
}

TEST_F(WordCircleEdgeTest, ADemonstrationOfOneTileWaitsHalfASecondEachPass) {
  Tile("c");
  scene.card->OriginalWord = "c";
  scene.circle->SetCurrentWordItem(scene.card);
  scene.circle->PlayFingerSimulation();
  ASSERT_EQ(scene.circle->fingerPoints.size(), 1u);
  for (int pass = 0; pass < 10; ++pass) {
    scene.world.StepFrames(15);
    EXPECT_EQ(scene.circle->fingerPoints.size(), 1u) << "one point, shown again each half second";
  }
  scene.card->OriginalWord = "x";
  scene.circle->PlayFingerSimulation();  // no tile at all: it must still give the frame back
  scene.world.StepFrames(60);
  EXPECT_TRUE(scene.circle->FingerSimulationRoutine.IsRunning());
  scene.circle->StopFingerSimulation();
  EXPECT_FALSE(scene.circle->finger);
}

TEST_F(WordCircleEdgeTest, WithoutAFingerTheLineEndsWhereThePointerWasLast) {
  auto tile = Tile("c");
  scene.circle->SetLineIsDrawning(true);
  scene.circle->AddPassedLetter(tile.Get());
  engine::Input& input = scene.world.GetInput();
  input.PushPointerDown(0, {300.0f, 1500.0f});
  scene.world.Step();
  input.PushPointerUp(0, {300.0f, 1500.0f});  // lands on nothing: the trace goes on
  scene.world.Step();
  ASSERT_TRUE(scene.circle->LineIsDrawning());
  const auto& line = scene.circle->LineRenderers[0];
  ASSERT_EQ(line->PositionCount(), 2);
  const engine::Vector3 expected = engine::Camera::Main().ScreenToWorld({300.0f, 1500.0f, 0.0f});
  EXPECT_EQ(line->GetPosition(1), engine::Vector3(expected.x, expected.y, 90.0f));
}

}  // namespace
