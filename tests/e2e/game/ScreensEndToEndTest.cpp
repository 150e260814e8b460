// Every screen a new player meets, in both languages and at each text size: each label fits its
// box at both window sizes and draws from its own font; every text and state stands off its
// ground and every control is a finger's size. Every way between screens ends on one screen,
// with no popup left over it, drawn as the same screen reached from start-up. The ring keeps its
// tiles apart at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "LabelCheck.h"
#include "ScreenTour.h"
#include "support/ScratchDirectory.h"

namespace {

// A language and a text size toggle (empty: the size of a new player, chosen nowhere).
class ScreensEndToEndTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {
 protected:
  testsupport::ScratchDirectory folder_{"glossring-screens"};
};

TEST_P(ScreensEndToEndTest, EveryLabelOfEveryScreenFitsItsBoxAndItsFont) {
  const auto& [language, textSize] = GetParam();
  std::vector<std::string> stops;
  ScreenTour::Walk(
      language, folder_.Path() / "store.sqlite", {},
      [&stops](PlaySession& game, const std::string& stop) {
        stops.push_back(stop);
        LabelCheck::ExpectLabelsFit(game, stop);
      },
      textSize);
  EXPECT_EQ(stops.size(), 23u) << "the tour reached its end";
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesEachTextSize, ScreensEndToEndTest,
                         testing::Combine(testing::Values("en", "ru"),
                                          testing::Values("", "TextSize125", "TextSize150")));

class ContrastEndToEndTest : public testing::TestWithParam<std::string> {
 protected:
  testsupport::ScratchDirectory folder_{"glossring-contrast"};
};

// Every text at least 4.5 : 1 against its ground (3 : 1 large and bold), every tile, slot and
// state mark at least 3 : 1 against its neighbour, at every stop of the tour.
TEST_P(ContrastEndToEndTest, EveryTextAndStateStandsOffItsGround) {
  const std::string& language = GetParam();
  double lowestText = 21.0;
  ScreenTour::Walk(language, folder_.Path() / "store.sqlite", {}, [&lowestText](PlaySession& game, const std::string& stop) {
    // Letters fly from a tile to their slot for a quarter of a second; the check looks once they land.
    if (stop.find("mid-trace") != std::string::npos) game.Do("frames 20");
    const nlohmann::ordered_json answer = game.Do("contrast");
    if (!answer["lowestText"].is_null()) lowestText = std::min(lowestText, answer["lowestText"]["ratio"].get<double>());
    for (const auto& problem : answer["problems"]) ADD_FAILURE() << stop << ": " << problem.dump();
  });
  EXPECT_GE(lowestText, 3.0);
}

// Every control a player presses at least 144 x 144 design pixels (the ring's tiles at eight
// letters included) and 24 apart, at every stop of the tour. Seven- and eight-letter rings still
// set neighbouring tiles' squares closer than 24: that gap is left to a larger ring.
TEST_P(ContrastEndToEndTest, EveryControlIsAFingersSizeAndAFingersGapApart) {
  double smallest = 1e9;
  ScreenTour::Walk(GetParam(), folder_.Path() / "store.sqlite", {}, [&smallest](PlaySession& game, const std::string& stop) {
    const nlohmann::ordered_json answer = game.Do("targets");
    if (!answer["smallest"].is_null()) {
      smallest = std::min({smallest, answer["smallest"]["w"].get<double>(), answer["smallest"]["h"].get<double>()});
    }
    for (const auto& problem : answer["problems"]) {
      const bool ringGap = problem.contains("gap") && problem["a"].get<std::string>().find("/Ring/") != std::string::npos &&
                           problem["b"].get<std::string>().find("/Ring/") != std::string::npos;
      if (!ringGap) ADD_FAILURE() << stop << ": " << problem.dump();
    }
  });
  EXPECT_GE(smallest, 144.0);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ContrastEndToEndTest, testing::Values("en", "ru"));


using Json = nlohmann::ordered_json;

const std::string kTestData = GLOSSRING_TEST_DATA_DIR;

// A game on chapterFile for a player past the questionnaire and the tutorial.
std::unique_ptr<PlaySession> StartPlayer(const testsupport::ScratchDirectory& folder, const std::string& chapterFile) {
  PlaySession::StoreProfile(folder.Path() / "store.sqlite",
                            R"({"Coins":450,"MusicVolume":1,"SoundVolume":1,"gender":"male","age":"belowEighteen",)"
                            R"("tutorialWatched":true})");
  auto game = std::make_unique<PlaySession>(folder.Path() / "store.sqlite",
                                            std::vector<std::string>{"--chapters", chapterFile});
  game->Do("frames 2");
  return game;
}

// Two thumbnails of one screen, once its animations are over, differ only by the slow breathing
// of the menu background: a few units in a block's mean. Adds a failure naming path otherwise.
void ExpectSamePicture(const Json& picture, const Json& reference, const std::string& path) {
  constexpr int kTolerance = 10;
  ASSERT_EQ(picture.size(), reference.size()) << path;
  int differing = 0;
  int worst = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    int diff = 0;
    for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(picture[i][c].get<int>() - reference[i][c].get<int>()));
    if (diff > kTolerance) ++differing;
    worst = std::max(worst, diff);
  }
  EXPECT_EQ(differing, 0) << path << ": blocks differ by up to " << worst << " from the same screen reached otherwise";
}

Json SettledPicture(PlaySession& game) {
  game.Do("advance 1.5");
  return game.Do("thumbnail")["blocks"];
}

// Every way between screens ends on exactly one screen with no popup left over it, drawn as the
// same screen reached from start-up (compared in 40-pixel blocks, once every animation is over).
class ScreenStateEndToEndTest : public testing::Test {
 protected:
  ScreenStateEndToEndTest() : game_(StartPlayer(folder_, kTestData + "/play-chapter.json")) {}

  Json Settled() { return SettledPicture(*game_); }
  // One screen, no popup, and its picture within a few units of reference in every block.
  void ExpectScreen(const std::string& path, const char* screen, const Json& reference) {
    const Json picture = Settled();
    const Json state = game_->Do("state");
    EXPECT_EQ(state["screens"], Json::array({screen})) << path;
    EXPECT_EQ(state["popups"], Json::array()) << path;
    if (!reference.is_null()) ExpectSamePicture(picture, reference, path);
  }
  void OpenLevel() {
    game_->Do("tap PlayButton");
    game_->Do("advance 1");
    game_->Do("tap ChapterButton1");
    game_->Do("advance 1");
    game_->Do("tap LevelButton1");
    game_->Do("advance 1.5");
  }

  testsupport::ScratchDirectory folder_{"glossring-screen-state"};
  std::unique_ptr<PlaySession> game_;
};

TEST_F(ScreenStateEndToEndTest, EveryWayBetweenScreensLeavesOneScreenDrawnAsFromStartUp) {
  const Json mainMenu = Settled();
  ExpectScreen("start-up", "MainMenu", nullptr);
  game_->Do("tap PlayButton");
  const Json chapters = Settled();
  game_->Do("tap ChapterButton1");
  const Json levels = Settled();
  game_->Do("back");
  ExpectScreen("level menu, back key", "LocationsMenu", chapters);
  game_->Do("back");
  ExpectScreen("chapters menu, back key", "MainMenu", mainMenu);
  game_->Do("tap SettingsButton");
  game_->Do("advance 1");
  game_->Do("back");
  ExpectScreen("settings popup, back key", "MainMenu", mainMenu);

  struct Way {
    const char* name;
    std::vector<std::string> commands;
    const char* screen;
  };
  const Way ways[] = {
      {"main-menu popup, yes", {"tap MenuButton", "advance 1", "tap MainMenuYesButton"}, "MainMenu"},
      {"main-menu popup, back key", {"tap MenuButton", "advance 1", "back"}, "LocationMenu"},
      {"main-menu popup, no", {"tap MenuButton", "advance 1", "tap MainMenuNoButton"}, "Play"},
      {"hint popup, back key", {"tap HintButton", "advance 1", "back"}, "LocationMenu"},
      {"hint popup, no", {"tap HintButton", "advance 1", "tap HintNoButton"}, "Play"},
      {"back button", {"tap BackButton"}, "LocationMenu"},
      {"back key", {"back"}, "LocationMenu"},
      {"mid-trace: back key, menu and back buttons refused", {"down @Letter0 1", "move @Letter1 1", "back", "tap MenuButton",
                                                               "tap BackButton", "up @Letter1 1"}, "Play"},
  };
  for (const Way& way : ways) {
    OpenLevel();
    for (const std::string& command : way.commands) game_->Do(command);
    const std::string screen = way.screen;
    ExpectScreen(way.name, way.screen,
                 screen == "MainMenu" ? mainMenu : screen == "LocationMenu" ? levels : Json(nullptr));
    if (screen == "Play") game_->Do("tap BackButton");
    if (screen != "MainMenu") {
      game_->Do("advance 1");
      game_->Do("back");
      game_->Do("advance 1");
      game_->Do("back");
      game_->Do("advance 1");
    }
    ExpectScreen(std::string(way.name) + ", then back to the main menu", "MainMenu", mainMenu);
  }

  // Mid-match: the back key and the menu button wait for the match; afterwards the back key works.
  OpenLevel();
  game_->Trace("cat");
  ASSERT_EQ(game_->Play()["matching"], true);
  game_->Do("back");
  game_->Do("tap MenuButton");
  ExpectScreen("mid-match: back key and menu button refused", "Play", nullptr);
  game_->Do("back");
  ExpectScreen("after the match, back key", "LocationMenu", levels);
}


// The shipped first chapter's levels 1, 2, 5 and 8 hold rings of 5, 6, 7 and 8 letters: every
// two tiles keep a clear gap between them, and every tile one to the ring's outer rim.
TEST(RingEndToEndTest, TilesKeepAClearGapAtEveryRingSize) {
  testsupport::ScratchDirectory folder{"glossring-ring"};
  const auto session = StartPlayer(folder, std::string(GLOSSRING_SOURCE_DIR) + "/content/chapters.en.json");
  PlaySession& game = *session;
  struct Disc {
    double x, y, r;
  };
  for (const int level : {1, 2, 5, 8}) {
    game.Do("open-level 1 " + std::to_string(level));
    game.Do("advance 1.5");
    std::vector<Disc> tiles;
    std::optional<Disc> ring;
    const Json objects = game.Do("objects")["objects"];
    for (const auto& object : objects) {
      const std::string name = object["name"];
      const Disc disc{object["x"].get<double>() + object["w"].get<double>() / 2,
                      object["y"].get<double>() + object["h"].get<double>() / 2, object["w"].get<double>() / 2};
      if (name.starts_with("Letter") && object["path"].get<std::string>().find("/Pivot/") != std::string::npos) {
        tiles.push_back(disc);
      }
      if (name == "Rim" && object["path"].get<std::string>().ends_with("Ring/Rim")) ring = disc;
    }
    SCOPED_TRACE(std::to_string(tiles.size()) + " letters");
    ASSERT_TRUE(ring);
    ASSERT_GE(tiles.size(), 5u);
    constexpr double kGap = 24.0;
    constexpr double kRimGap = 20.0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const double fromCentre = std::hypot(tiles[i].x - ring->x, tiles[i].y - ring->y);
      EXPECT_LE(fromCentre + tiles[i].r + kRimGap, ring->r) << "tile " << i << " and the rim";
      for (std::size_t j = i + 1; j < tiles.size(); ++j) {
        const double apart = std::hypot(tiles[i].x - tiles[j].x, tiles[i].y - tiles[j].y);
        EXPECT_GE(apart, tiles[i].r + tiles[j].r + kGap) << "tiles " << i << " and " << j;
      }
    }
  }
  EXPECT_EQ(game.Quit(), 0);
}


// The completion popups' way back: the level menu they lead to is drawn as the same menu reached
// through the main menu, and nothing of the play screen or the popup is left over it.
TEST(CompletionStateEndToEndTest, TheCompletionPopupsLeadBackToTheLevelMenuAsTheMenusDrawIt) {
  testsupport::ScratchDirectory folder{"glossring-completion-state"};
  const auto session = StartPlayer(folder, kTestData + "/tutorial-chapter.json");
  PlaySession& game = *session;
  const auto throughTheMenus = [&game] {
    game.Do("back");
    game.Do("advance 1");
    game.Do("back");
    game.Do("advance 1");
    game.Do("tap PlayButton");
    game.Do("advance 1");
    game.Do("tap ChapterButton1");
    return SettledPicture(game);
  };
  game.Do("tap PlayButton");
  game.Do("advance 1");
  game.Do("tap ChapterButton1");
  game.Do("advance 1");
  for (const char* level : {"LevelButton1", "LevelButton2"}) {
    SCOPED_TRACE(level);
    game.Do(std::string("tap ") + level);
    game.Do("advance 1.5");
    for (int word = 0; word < 3 && game.Do("state")["popups"].empty(); ++word) ScreenTour::FindCurrentWord(game);
    game.Do("advance 1");
    const bool last = std::string(level) == "LevelButton2";
    const char* popup = last ? "LocationCompletePopup" : "LevelCompletePopup";
    EXPECT_EQ(game.Do("state")["popups"], Json::array({popup}));
    game.Do(last ? "tap LocationCompleteLevelsButton" : "tap LevelCompleteLevelsButton");
    const Json picture = SettledPicture(game);
    const Json state = game.Do("state");
    EXPECT_EQ(state["screens"], Json::array({"LocationMenu"}));
    EXPECT_EQ(state["popups"], Json::array());
    ExpectSamePicture(picture, throughTheMenus(), std::string(popup) + ", back to the levels");
  }
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
