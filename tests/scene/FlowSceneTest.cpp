// The game flow over the whole scene, on the simulated clock: a level's last word paying its
// reward in the same save, the completion popups and their next buttons, and the chapters
// list's size and scroll. Words are found the way the match sequence records them.
#include <gtest/gtest.h>

#include <fstream>

#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "platform/base/Json.h"
#include "platform/headless/SceneCommands.h"
#include "platform/store/KeyValueStore.h"
#include "scene/GameScene.h"
#include "support/ScratchDirectory.h"

namespace {

using Json = nlohmann::ordered_json;

// A word of four different letters of the ring "abcdefgh", different for every n below 1680.
std::string RingWord(int n) {
  std::string letters = "abcdefgh";
  std::string word;
  for (int place = 8; place > 4; --place) {
    const int pick = n % place;
    n /= place;
    word += letters[static_cast<std::size_t>(pick)];
    letters.erase(static_cast<std::size_t>(pick), 1);
  }
  return word;
}

// A chapter at index with nine playable levels of three words, the first `finished` levels found.
std::shared_ptr<data::Location> MakeChapter(int index, int finished) {
  auto chapter = std::make_shared<data::Location>();
  chapter->LocationLevelIndex = index;
  for (int level = 0; level < 9; ++level) {
    auto made = std::make_shared<data::LevelCollection>();
    made->MaxLetterCount = 8;
    made->Letters = {u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'h'};
    for (int k = 0; k < 3; ++k) {
      auto word = std::make_shared<data::SerializedWord>();
      word->word = RingWord((index * 9 + level) * 3 + k);
      word->defenition = "the word " + word->word;
      word->wordPassed = level < finished;
      made->words.push_back(word);
    }
    chapter->Levels.push_back(made);
  }
  return chapter;
}

class FlowSceneTest : public testing::Test {
 protected:
  FlowSceneTest() { engine::KeyValueStore::SetCurrent(store.get()); }
  ~FlowSceneTest() override { engine::KeyValueStore::SetCurrent(nullptr); }

  // Builds the scene over chapterCount chapters, with the first entries of finished stored as
  // progress (finished[i] levels found in chapter i), and runs the first frame.
  void Build(int chapterCount, const std::vector<int>& finished) {
    data::LocationCollection file;
    data::User player;
    player.Coins = 450;
    player.tutorialWatched = true;
    player.gender = "male";
    player.age = "belowEighteen";
    for (int i = 0; i < chapterCount; ++i) {
      file.Locations.push_back(MakeChapter(i, 0));
      if (i < static_cast<int>(finished.size())) player.ProgressedLocations.push_back(MakeChapter(i, finished[i]));
    }
    const auto path = folder.Path() / "chapters.json";
    std::ofstream(path) << engine::ToJsonText(file);
    EXPECT_TRUE(store->Set("Player", engine::ToJsonText(player)));
    built = scene::GameScene::Build(world, scene::GameOptions{"en", path.string()});
    engine::headless::SceneCommands::Register(driver, world, nullptr);
    built.ExtendDriver(driver);
    world.Step();
  }

  Json Ask(const std::string& line) {
    Json answer = Json::parse(driver.Execute(line));
    EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    return answer;
  }
  MainGameManager& Game() { return *built.Game(); }
  std::int32_t StoredCoins() { return Json::parse(store->Get("Player").value())["Coins"]; }

  // Finds the current card's word as the match sequence does: the card is marked, the progress
  // recorded, and when the level is complete the ring rolls out before the popup is chosen.
  void FindCurrentWord() {
    WordCirlceController& circle = *Game().MainWordCirlceController();
    WordItemController* card = circle.CurrentWordItem();
    ASSERT_NE(card, nullptr);
    card->SetWordIsMatched(true);
    Game().UpdateProgress(true, std::nullopt);
    if (!circle.LevelIsMatched()) {
      for (const auto& item : circle.WordItems) {
        if (!item->WordIsMatched()) circle.SetCurrentWordItem(item);
      }
      return;
    }
    Game().HideMainMenuPopup();
    world.StepFrames(30);
    if (Game().CurrentSelectedLocation->LocationIsMatched()) {
      Game().ShowLocationCompletePopup();
    } else {
      Game().ShowLevelCompletePopup();
    }
  }

  testsupport::ScratchDirectory folder{"glossring-flow"};
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  engine::World world;
  engine::headless::Driver driver;
  scene::GameScene built;
};

TEST_F(FlowSceneTest, LevelRewardIsStoredWithTheLastWordAndShownWithoutPayingAgain) {
  Build(2, {});
  Ask("tap PlayButton");
  Ask("tap ChapterButton1");
  Ask("tap LevelButton1");
  FindCurrentWord();
  FindCurrentWord();
  EXPECT_EQ(StoredCoins(), 450);

  WordCirlceController& circle = *Game().MainWordCirlceController();
  circle.CurrentWordItem()->SetWordIsMatched(true);
  Game().UpdateProgress(true, std::nullopt);
  EXPECT_EQ(StoredCoins(), 465) << "a restart now still finds the reward paid";

  world.StepFrames(30);
  Game().ShowLevelCompletePopup();
  Ask("advance 0.5");
  EXPECT_EQ(Ask("state")["popups"], Json::array({"LevelCompletePopup"}));
  EXPECT_EQ(Ask("text RewardAmountLabel")["text"], "15");
  EXPECT_EQ(Ask("text Title")["text"], "Level 1");
  EXPECT_EQ(Ask("text Progress")["text"], "1/9");
  EXPECT_EQ(Ask("state")["coins"], 465);
  EXPECT_EQ(StoredCoins(), 465);

  Ask("sounds");
  Ask("tap NextLevelButton");
  Ask("advance 0.5");
  EXPECT_EQ(Ask("sounds")["sounds"], Json::array()) << "the next level keeps the music going";
  const Json state = Ask("state");
  EXPECT_EQ(state["screen"], "Play");
  EXPECT_EQ(state["popups"], Json::array());
  EXPECT_EQ(Game().CurrentSelectedLevel, Game().CurrentSelectedLocation->Levels[1]);
  EXPECT_EQ(circle.CurrentLevel(), Game().CurrentSelectedLevel);
  EXPECT_EQ(StoredCoins(), 465);
}

TEST_F(FlowSceneTest, LastLevelOfAChapterPaysOnlyTheChapterRewardAndLeadsIntoTheNextChapter) {
  Build(2, {8});
  Ask("tap PlayButton");
  Ask("tap ChapterButton1");
  Ask("tap LevelButton9");
  for (int word = 0; word < 3; ++word) FindCurrentWord();
  Ask("advance 0.5");
  EXPECT_EQ(Ask("state")["popups"], Json::array({"LocationCompletePopup"}));
  EXPECT_EQ(Ask("text InstructionsLabel")["text"], "You have completed Chapter 1!\n Keep going!");
  EXPECT_EQ(Ask("text RewardAmountLabel")["text"], "60");
  EXPECT_EQ(StoredCoins(), 510) << "60 and not 15 as well";

  Ask("tap NextChapterButton");
  Ask("advance 0.5");
  EXPECT_EQ(Ask("state")["screen"], "Play");
  EXPECT_EQ(Game().CurrentSelectedLocation->LocationLevelIndex, 1);
  EXPECT_EQ(Game().CurrentSelectedLevel, Game().CurrentSelectedLocation->Levels[0]);
  EXPECT_EQ(StoredCoins(), 510);
}

TEST_F(FlowSceneTest, NextButtonsWithNothingLeftToPlay) {
  // The only chapter is finished: the next-chapter button only closes its popup, and the
  // next-level button, finding no unfinished level, shows the chapter's level menu.
  Build(1, {9});
  Ask("tap PlayButton");
  Ask("tap ChapterButton1");
  Ask("tap LevelButton9");
  Game().ShowLocationCompletePopup();
  Ask("advance 0.5");
  Ask("tap NextChapterButton");
  Ask("advance 0.5");
  Json state = Ask("state");
  EXPECT_EQ(state["screen"], "Play");
  EXPECT_EQ(state["popups"], Json::array());

  Game().ShowLevelCompletePopup();
  Ask("advance 0.5");
  Ask("tap NextLevelButton");
  Ask("advance 0.5");
  state = Ask("state");
  EXPECT_EQ(state["screen"], "LocationMenu");
  EXPECT_FALSE(Game().MainWordCirlceController()->Object()->ActiveSelf());
  EXPECT_EQ(state["popups"], Json::array());
}

TEST_F(FlowSceneTest, ChaptersListGrowsWithItsChaptersAndScrollsToTheLastOpenedHalfASecondLater) {
  Build(12, {9, 9, 9, 9, 9, 9});
  Ask("tap PlayButton");  // the menu is drawn in the second frame of the tap
  Json menu = Ask("state")["menu"];
  ASSERT_EQ(menu["buttons"].size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(menu["buttons"][i]["open"], i <= 6) << "chapter " << i + 1;
  EXPECT_EQ(menu["height"], 403.0);
  EXPECT_NEAR(menu["y"].get<double>(), 653.2003, 1e-4);
  Ask("frames 29");
  EXPECT_NEAR(Ask("state")["menu"]["y"].get<double>(), 653.2003, 1e-4);
  Ask("frames 1");
  EXPECT_NEAR(Ask("state")["menu"]["y"].get<double>(), 653.2003 + 62.0, 1e-3) << "the seventh chapter stands fifth";
}


TEST_F(FlowSceneTest, TheVibrationSwitchFlipsWhereverItIsPressed) {
  Build(1, {});
  Ask("tap SettingsButton");
  Ask("advance 0.5");
  for (const double expected : {1.0, 0.0, 1.0}) {
    Ask("tap VibrationSlider");
    EXPECT_EQ(Ask("state")["sliders"]["vibration"], expected);
  }
}

// Every count of finished chapters, 0 to all nine: half a second after the chapters menu opens
// the last opened chapter's card lies inside the list's window, and a drag keeps the list's limits.
class FlowSceneScrollTest : public FlowSceneTest, public testing::WithParamInterface<int> {
 protected:
  struct Rect {
    double top = 0, bottom = 0;
  };
  std::optional<Rect> Find(const std::string& name) {
    const Json objects = Ask("objects")["objects"];
    for (const auto& object : objects) {
      if (object["name"] == name) {
        const double y = object["y"], h = object["h"];
        return Rect{y, y + h};
      }
    }
    return std::nullopt;
  }
};

TEST_P(FlowSceneScrollTest, TheLastOpenedChapterScrollsIntoTheWindowAndADragKeepsTheListsLimits) {
  const int done = GetParam();
  Build(9, std::vector<int>(static_cast<std::size_t>(done), 9));
  Ask("tap PlayButton");
  Ask("advance 0.6");
  const auto window = Find("ChaptersScroll");
  const auto card = Find("ChapterButton" + std::to_string(std::min(done, 8) + 1));
  ASSERT_TRUE(window && card);
  EXPECT_GE(card->top, window->top - 0.5);
  EXPECT_LE(card->bottom, window->bottom + 0.5);
  EXPECT_LE(Find("ChapterButton1")->top, window->top + 0.5) << "never above the first row";

  Ask("drag ChaptersScroll 0 -2000");
  EXPECT_LE(Find("ChapterButton9")->bottom, window->bottom + 0.5) << "a drag stops at the last row";
  EXPECT_GE(Find("ChapterButton9")->bottom, window->bottom - 40.0);
  Ask("drag ChaptersScroll 0 2000");
  EXPECT_NEAR(Ask("state")["menu"]["y"].get<double>(), 653.2003, 1e-3) << "and at the first";
}

INSTANTIATE_TEST_SUITE_P(EveryCount, FlowSceneScrollTest, testing::Range(0, 10));

}  // namespace
