// The Words screen, driven headless through the built game: an empty journal, found words with
// the clue their card showed, the chapter file's definition (or the stored one once the file has
// no such record) and their hints, the long list opening on the newest word, and the ways back.
#include <gtest/gtest.h>

#include <fstream>

#include "DriverSession.h"
#include "PlaySession.h"
#include "support/ScratchDirectory.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kChapterFile = std::string(GLOSSRING_TEST_DATA_DIR) + "/flow-chapters.json";
// Built from kChapterFile, which therefore has to be defined above it; globals of one file
// initialise in order.
const std::vector<std::string> kChapters{"--chapters", kChapterFile};

// The first chapter of the test file with its first `finished` levels found.
Json FinishedChapter(int finished) {
  std::ifstream in(kChapterFile);
  Json chapter = Json::parse(in)["Locations"][0];
  // Keep finished within the levels the file has: indexing a non-const json array past its end
  // adds null entries instead of failing.
  for (int level = 0; level < finished; ++level) {
    // The reference matters, as a copy would leave the chapter unchanged.
    for (Json& word : chapter["Levels"][level]["words"]) word["wordPassed"] = true;
  }
  return chapter;
}

// Builds the stored "Player" text around the given chapters, which must be a JSON array, empty for
// a new player. A session without a stored profile comes up with GenderPopup, so gender and age
// are filled in here to let the taps reach the menu.
std::string Profile(const Json& chapters) {
  return Json{{"Coins", 450},
              {"MusicVolume", 1.0},
              {"SoundVolume", 1.0},
              {"ProgressedLocations", chapters},
              {"tutorialWatched", true},
              {"gender", "male"},
              {"age", "belowEighteen"}}
      .dump();
}

TEST(JournalEndToEndTest, NothingFoundShowsOneLineAndBackReturnsToTheMainMenu) {
  DriverSession session;
  session.Store("Player", Profile(Json::array()));
  const auto answers = session.Run(
      {"frames 2", "tap JournalButton", "state", "text JournalEmptyLabel", "text Header", "back", "state",
       "tap JournalButton", "tap JournalBackButton", "state"},
      kChapters);
  // There is one answer per command, at the same index, so answers[6] is the state right after
  // "back". The size is asserted first because the checks below index without bounds.
  ASSERT_EQ(answers.size(), 10u) << session.Errors();
  EXPECT_EQ(answers[2]["screen"], "Journal");
  EXPECT_EQ(answers[2]["journal"]["entries"], Json::array());
  EXPECT_EQ(answers[3]["text"], "Words you find will gather here.");
  EXPECT_EQ(answers[4]["text"], "Words");
  EXPECT_EQ(answers[6]["screen"], "MainMenu") << "the back key";
  // The key has to be present with a null value, since indexing a const json by a missing key is
  // undefined.
  EXPECT_TRUE(answers[6]["journal"].is_null());
  EXPECT_EQ(answers[9]["screen"], "MainMenu") << "the back button";
}

TEST(JournalEndToEndTest, FoundWordsShowClueDefinitionAndHintsOpeningOnTheNewest) {
  Json chapter = FinishedChapter(9);
  Json& first = chapter["Levels"][0]["words"];
  first[0]["defenition"] = "an older clue; with more";  // the file's definition wins, the card showed this
  first[1]["word"] = "abzz";                             // gone from the file: its stored text stays
  first[1]["defenition"] = "a word the file dropped";
  first[2]["activatedTips"] = Json::array({0, 2});
  // Leaves a gap in the last level: nine levels of three words make 27, and without this one 26
  // entries remain. The last entry is then the third word of level nine.
  chapter["Levels"][8]["words"][0]["wordPassed"] = false;
  DriverSession session;
  session.Store("Player", Profile(Json::array({chapter})));
  const auto answers = session.Run({"frames 2", "tap JournalButton", "state", "drag JournalScroll 0 -600", "state",
                                    "drag JournalScroll 0 600", "state"},
                                   kChapters);
  ASSERT_EQ(answers.size(), 7u) << session.Errors();
  const Json journal = answers[2]["journal"];
  const Json& entries = journal["entries"];
  ASSERT_EQ(entries.size(), 26u) << "every found word, the unfound one left out";
  // The clue comes from the stored text, cut at the semicolon and given a capital: "an older clue;
  // with more" becomes "An older clue". The definition comes from the chapter file.
  EXPECT_EQ(entries[0], (Json{{"chapter", 1}, {"level", 1}, {"word", "abcd"}, {"clue", "An older clue"},
                              {"definition", "the word abcd"}, {"hints", 0}}));
  EXPECT_EQ(entries[1]["word"], "abzz");
  // The file has no record of "abzz", so the definition falls back to the text stored with the
  // word.
  EXPECT_EQ(entries[1]["definition"], "a word the file dropped");
  // The two activated tips, 0 and 2, are reported as a count.
  EXPECT_EQ(entries[2]["hints"], 2);
  EXPECT_EQ(entries[25]["level"], 9);
  EXPECT_EQ(entries[25]["word"], chapter["Levels"][8]["words"][2]["word"]) << "levels and words in the order played";

  const double newest = journal["y"];
  EXPECT_GT(newest, 0.0) << "the long list opens scrolled to its end";
  // The upward drag of 600 must change nothing, which shows that the list opened at its very end
  // and not merely near it. The opposite drag below then has to lower y.
  EXPECT_EQ(answers[4]["journal"]["y"], newest) << "nothing lies past the newest word";
  EXPECT_LT(answers[6]["journal"]["y"].get<double>(), newest) << "a finger pulls the older words into view";
}

// A definition of one part is the card's clue whole (most Russian ones): the row shows it once.
TEST(JournalEndToEndTest, ADefinitionThatOnlyRepeatsTheClueIsNotShownTwice) {
  Json chapter = FinishedChapter(1);
  Json& words = chapter["Levels"][0]["words"];
  words[1]["word"] = "abzz";  // gone from the file: its stored two-part text stays
  // Two parts give this row a definition that says more than its clue. The first row's "the word
  // abcd" differs from its clue only in the capital letter, so that row has nothing to add.
  words[1]["defenition"] = "a short clue; and more besides.";
  DriverSession session;
  session.Store("Player", Profile(Json::array({chapter})));
  const auto answers = session.Run({"frames 2", "tap JournalButton", "state", "text Definition"}, kChapters);
  ASSERT_EQ(answers.size(), 4u) << session.Errors();
  const Json& entries = answers[2]["journal"]["entries"];
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]["clue"], "The word abcd");
  EXPECT_EQ(entries[0]["definition"], "the word abcd") << "the driver still reports both";
  EXPECT_EQ(answers[3]["text"], "a short clue; and more besides.")
      << "the first row's repeated definition is hidden, the second's is the first one shown";
}

TEST(JournalEndToEndTest, ALevelMenuOpensTheJournalAndGetsItBack) {
  DriverSession session;
  session.Store("Player", Profile(Json::array({FinishedChapter(1)})));
  const auto answers = session.Run({"frames 2", "tap PlayButton", "advance 1", "tap ChapterButton1", "advance 1",
                                    "tap JournalButton", "state", "back", "state"},
                                   kChapters);
  ASSERT_EQ(answers.size(), 9u) << session.Errors();
  EXPECT_EQ(answers[6]["screen"], "Journal");
  // Only one level of the chapter is finished, hence three entries.
  EXPECT_EQ(answers[6]["journal"]["entries"].size(), 3u);
  EXPECT_EQ(answers[8]["screen"], "LocationMenu");
  EXPECT_EQ(answers[8]["menu"]["buttons"].size(), 9u) << "the level menu comes back as it was";
}

TEST(JournalEndToEndTest, ACompletionPopupShowsTheLevelsWordsAndGoesOnAfterThem) {
  testsupport::ScratchDirectory folder{"glossring-words"};
  PlaySession::StoreProfile(folder.Path() / "store.sqlite", Profile(Json::array()));
  // A live session is needed because the words to trace are learnt from the game's own answers,
  // whereas DriverSession takes all its commands up front. The profile must be in the store before
  // this line starts the game, and folder, declared earlier, outlives the process using it.
  PlaySession game(folder.Path() / "store.sqlite", kChapters);
  game.Do("frames 2");
  game.Do("open-level 1 1");
  game.Do("advance 1");
  for (int found = 0; found < 3; ++found) {
    // Read anew on each pass, because "current" moves to another card once a word is found; a
    // stale answer would trace the same word again.
    const Json play = game.Play();
    game.Trace(play["cards"][play["current"].get<std::size_t>()]["word"]);
    game.Do("advance 3");
  }
  ASSERT_EQ(game.Do("state")["popups"], Json::array({"LevelCompletePopup"}));
  game.Do("tap LevelWordsButton");
  game.Do("advance 0.5");
  // Popups are listed in the order they opened, so the completion popup is still there beneath the
  // words.
  EXPECT_EQ(game.Do("state")["popups"], Json::array({"LevelCompletePopup", "LevelWordsPopup"}));
  // The labels count from 1: LevelWord1 is the first word, "abcd", shown in capitals, and
  // definition 3 belongs to the third word, "abcf".
  EXPECT_EQ(game.Do("text LevelWord1")["text"], "ABCD");
  EXPECT_EQ(game.Do("text LevelWordDefinition3")["text"], "The word abcf");
  game.Do("tap LevelWordsCloseButton");
  game.Do("advance 0.5");
  EXPECT_EQ(game.Do("state")["popups"], Json::array({"LevelCompletePopup"})) << "back on the completion popup";
  // The back key closes the words as their button does, and no further: the completion popup
  // still waits for a choice.
  game.Do("tap LevelWordsButton");
  game.Do("advance 0.5");
  ASSERT_EQ(game.Do("state")["popups"], Json::array({"LevelCompletePopup", "LevelWordsPopup"}));
  game.Do("back");
  game.Do("advance 0.5");
  EXPECT_EQ(game.Do("state")["popups"], Json::array({"LevelCompletePopup"})) << "back closes the words";
  // The same key that closed the words is pressed once more with only the completion popup left,
  // and it must have no effect there.
  game.Do("back");
  game.Do("advance 0.5");
  EXPECT_EQ(game.Do("state")["popups"], Json::array({"LevelCompletePopup"})) << "the completion popup stays";
  game.Do("tap NextLevelButton");
  game.Do("advance 1");
  const Json state = game.Do("state");
  EXPECT_EQ(state["popups"], Json::array());
  // The first level's words were "abcd" to "abcf", so "abcg" on the first card shows that level
  // two has been dealt.
  EXPECT_EQ(state["play"]["cards"][0]["word"], "abcg") << "the next level follows";
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
