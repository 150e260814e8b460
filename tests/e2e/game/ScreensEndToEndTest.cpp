// Every screen a new player meets, in both languages: each label fits its box at both window
// sizes and draws from its own font.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "LabelCheck.h"
#include "ScreenTour.h"
#include "support/ScratchDirectory.h"

namespace {

class ScreensEndToEndTest : public testing::TestWithParam<std::string> {
 protected:
  testsupport::ScratchDirectory folder_{"glossring-screens"};
};

TEST_P(ScreensEndToEndTest, EveryLabelOfEveryScreenFitsItsBoxAndItsFont) {
  std::vector<std::string> stops;
  ScreenTour::Walk(GetParam(), folder_.Path() / "store.sqlite", {}, [&stops](PlaySession& game, const std::string& stop) {
    stops.push_back(stop);
    LabelCheck::ExpectLabelsFit(game, stop);
  });
  EXPECT_EQ(stops.size(), 20u) << "the tour reached its end";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreensEndToEndTest, testing::Values("en", "ru"));

}  // namespace

namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string> kPlayChapter{"--chapters", std::string(GLOSSRING_TEST_DATA_DIR) + "/play-chapter.json"};

// Every way between screens ends on exactly one screen with no popup left over it, drawn as the
// same screen reached from start-up (compared in 40-pixel blocks, once every animation is over).
class ScreenStateEndToEndTest : public testing::Test {
 protected:
  ScreenStateEndToEndTest() {
    PlaySession::StoreProfile(folder_.Path() / "store.sqlite",
                              R"({"Coins":450,"MusicVolume":1,"SoundVolume":1,"gender":"male","age":"belowEighteen",)"
                              R"("tutorialWatched":true})");
    game_ = std::make_unique<PlaySession>(folder_.Path() / "store.sqlite", kPlayChapter);
  }

  Json Settled() {
    game_->Do("advance 1.5");
    return game_->Do("thumbnail")["blocks"];
  }
  // One screen, no popup, and its picture within a few units of reference in every block.
  void ExpectScreen(const std::string& path, const char* screen, const Json& reference) {
    const Json picture = Settled();
    const Json state = game_->Do("state");
    EXPECT_EQ(state["screens"], Json::array({screen})) << path;
    EXPECT_EQ(state["popups"], Json::array()) << path;
    if (reference.is_null()) return;
    ASSERT_EQ(picture.size(), reference.size()) << path;
    int differing = 0;
    int worst = 0;
    for (std::size_t i = 0; i < picture.size(); ++i) {
      int diff = 0;
      for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(picture[i][c].get<int>() - reference[i][c].get<int>()));
      if (diff > kTolerance) ++differing;
      worst = std::max(worst, diff);
    }
    EXPECT_EQ(differing, 0) << path << ": blocks differ by up to " << worst << " from the screen reached from start-up";
  }
  void OpenLevel() {
    game_->Do("tap PlayButton");
    game_->Do("advance 1");
    game_->Do("tap ChapterButton1");
    game_->Do("advance 1");
    game_->Do("tap LevelButton1");
    game_->Do("advance 1.5");
  }

  // The menu background breathes slowly; a block's mean moves by a few units over a test.
  static constexpr int kTolerance = 10;
  testsupport::ScratchDirectory folder_{"glossring-screen-state"};
  std::unique_ptr<PlaySession> game_;
};

TEST_F(ScreenStateEndToEndTest, EveryWayBetweenScreensLeavesOneScreenDrawnAsFromStartUp) {
  game_->Do("frames 2");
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

}  // namespace

namespace {

// The shipped first chapter's levels 1, 2, 5 and 8 hold rings of 5, 6, 7 and 8 letters: every
// two tiles keep a clear gap between them, and every tile one to the ring's outer rim.
TEST(RingEndToEndTest, TilesKeepAClearGapAtEveryRingSize) {
  testsupport::ScratchDirectory folder{"glossring-ring"};
  PlaySession::StoreProfile(folder.Path() / "store.sqlite",
                            R"({"Coins":450,"gender":"male","age":"belowEighteen","tutorialWatched":true})");
  PlaySession game(folder.Path() / "store.sqlite",
                   {"--chapters", std::string(GLOSSRING_SOURCE_DIR) + "/content/chapters.en.json"});
  game.Do("frames 2");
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

}  // namespace
