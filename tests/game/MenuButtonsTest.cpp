// Chapter and level buttons drawn from their chapter and level: open or locked, number, and the
// chapter's progress as a slider and an n/9 label.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "game/ui/LevelButtonController.h"
#include "game/ui/LocationButtonController.h"

namespace {

engine::Ref<engine::Text> Label(engine::World& world) { return world.CreateObject("Label")->AddComponent<engine::Text>(); }

// Draws an open chapter button with 0, 3 and 9 of nine levels finished. Each case has its own
// scene, and no frame is run, so SetLocationButton alone must bring the button up to date.
TEST(MenuButtonsTest, ChapterButtonShowsItsProgress) {
  struct Case {
    int finished;
    float slider;
    const char* label;
    bool decorations;
  };
  // The slider is finished levels over all levels: 0/9 is 0, 3/9 is a third, 9/9 is 1. The
  // decorations are off only in the case with nothing finished.
  for (const Case& c : {Case{0, 0.0f, "0/9", false}, Case{3, 1.0f / 3.0f, "3/9", true}, Case{9, 1.0f, "9/9", true}}) {
    GameTestScene scene;
    auto button = scene.world.CreateObject("ChapterButton")->AddComponent<LocationButtonController>();
    button->EnabledContent = scene.world.CreateObject("Enabled");
    button->DisabledContent = scene.world.CreateObject("Disabled");
    button->LevelNumber = Label(scene.world);
    button->ProgressLabel = Label(scene.world);
    button->ProgressSlider = scene.world.CreateObject("Slider")->AddComponent<engine::Slider>();
    button->ObjectsToHide = {scene.world.CreateObject("Decoration")};
    // Index 3 counts from zero, so the button is expected to show "4".
    auto chapter = testdata::Chapter(3, 9);
    for (int level = 0; level < c.finished; ++level) {
      for (const auto& word : chapter->Levels[static_cast<std::size_t>(level)]->words) word->wordPassed = true;
    }
    button->SetLocationButton(true, chapter);
    EXPECT_FLOAT_EQ(button->ProgressSlider->Value(), c.slider) << c.finished;
    EXPECT_EQ(button->ProgressLabel->GetText(), c.label);
    EXPECT_EQ(button->ObjectsToHide[0]->ActiveSelf(), c.decorations);
    EXPECT_EQ(button->LevelNumber->GetText(), "4");
    EXPECT_TRUE(button->EnabledContent->ActiveSelf());
    EXPECT_FALSE(button->DisabledContent->ActiveSelf());
    // The button keeps the very chapter object it was given, not a copy; the comparison is by
    // pointer.
    EXPECT_EQ(button->AssociatedLocation(), chapter);
  }
}

// Presses a locked button of each kind and checks that nothing was selected, then opens the level
// button to show that the same press works.
TEST(MenuButtonsTest, LockedButtonsIgnoreThePress) {
  GameTestScene scene;
  // Stored before Start(), so the start-up frame finds a profile with gender and age filled in.
  EXPECT_TRUE(scene.store->Set("Player", R"({"gender":"male","age":"belowEighteen"})"));
  scene.Start();
  auto chapterButton = scene.world.CreateObject("ChapterButton")->AddComponent<LocationButtonController>();
  chapterButton->EnabledContent = scene.world.CreateObject("Enabled");
  chapterButton->DisabledContent = scene.world.CreateObject("Disabled");
  // Only the two content objects are set on this button, so drawing it locked has to work without
  // number, progress label and slider.
  chapterButton->SetLocationButton(false, testdata::Chapter(1, 9));
  chapterButton->SelectLocation();
  EXPECT_FALSE(scene.game->CurrentSelectedLocation);
  // The scene creates this menu inactive, so finding it still inactive means the press did not
  // open it.
  EXPECT_FALSE(scene.game->LocationMenu()->ActiveSelf());

  auto levelButton = scene.world.CreateObject("LevelButton")->AddComponent<LevelButtonController>();
  levelButton->EnabledContent = scene.world.CreateObject("Enabled");
  levelButton->DisabledContent = scene.world.CreateObject("Disabled");
  levelButton->LevelNumber = Label(scene.world);
  // The level number is shown as passed, 5 for 5, with nothing added as for a chapter index, and
  // it is set on a locked button too.
  levelButton->SetLevel(false, 5, testdata::Level({"cat", "act", "tac"}));
  EXPECT_EQ(levelButton->LevelNumber->GetText(), "5");
  EXPECT_TRUE(levelButton->DisabledContent->ActiveSelf());
  levelButton->SelectLevel();
  EXPECT_FALSE(scene.game->CurrentSelectedLevel);

  // Passes the button's own level back in, so only the open flag differs from the first press and
  // the refusal above must have come from that flag.
  levelButton->SetLevel(true, 5, levelButton->AssociatedLevelCollection());
  levelButton->SelectLevel();
  EXPECT_EQ(scene.game->CurrentSelectedLevel, levelButton->AssociatedLevelCollection());
  EXPECT_TRUE(scene.circle->Object()->ActiveSelf()) << "an open level starts on the play screen";
}

}  // namespace
