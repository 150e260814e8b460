// The play screen, driven headless through the built game: levels played to their end, wrong
// traces, stepping back, hints, the definition bar, progress across a restart, and chapter files
// whose levels cannot be played. Every wait is counted in frames of the simulated clock.
#include <gtest/gtest.h>

#include "PlaySession.h"
#include "platform/base/Json.h"
#include "support/ScratchDirectory.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kData = GLOSSRING_TEST_DATA_DIR;
const std::vector<std::string> kPlayChapter{"--chapters", kData + "/play-chapter.json"};

// Kept as text so that a test can compare it whole with the stored string and notice a save that
// changes it.
std::string Profile(int coins) {
  return R"({"Coins":)" + std::to_string(coins) +
         R"(,"MusicVolume":1,"SoundVolume":1,"gender":"male","age":"belowEighteen","tutorialWatched":true})";
}

// The sound calls since the last asking, as (sound, pitch, vibrate) for the plays only.
struct Played {
  std::string sound;
  double pitch;
  long long vibrate;
};
// Asking for the sounds also empties the list. Tests therefore call this once and drop the result
// just before the step they measure, so that the next call returns only the plays of that step.
std::vector<Played> Plays(PlaySession& session) {
  std::vector<Played> plays;
  const Json calls = session.Do("sounds")["sounds"];
  for (const auto& call : calls) {
    // Calls with another op are dropped, so an index into the result counts plays alone: after a
    // three-letter trace, 0 to 2 are the tiles and 3 is the verdict.
    if (call["op"] == "play") plays.push_back({call["sound"], call["pitch"], call["vibrate"]});
  }
  return plays;
}

class PlayEndToEndTest : public testing::Test {
 protected:
  std::filesystem::path Store() const { return folder_.Path() / "store.sqlite"; }
  // A game on the fixture chapter with its first level on screen and settled.
  std::unique_ptr<PlaySession> Open(int coins, const std::vector<std::string>& chapters = kPlayChapter,
                                    const std::string& level = "open-level 1 1", bool storeProfile = true) {
    // The profile has to be in the store before the game starts on it. With storeProfile false,
    // coins is ignored and the game reads whatever an earlier session in the same test saved.
    if (storeProfile) PlaySession::StoreProfile(Store(), Profile(coins));
    auto session = std::make_unique<PlaySession>(Store(), chapters);
    session->Do("frames 2");
    session->Do(level);
    session->Do("advance 1");
    return session;
  }
  // The stored value is itself JSON text inside the JSON answer, so it is parsed a second time. A
  // null value, meaning nothing stored, is passed on as it is, because get to a string would throw
  // on it.
  Json StoredPlayer(PlaySession& session) {
    const Json value = session.Do("stored Player")["value"];
    return value.is_null() ? value : Json::parse(value.get<std::string>());
  }
  // Walks chapters, levels and words and returns the first record with this word. A word that was
  // not saved gives null, and reading a field of that null gives null again, so the caller's
  // comparison with true fails as an ordinary expectation.
  static Json StoredWord(const Json& player, const std::string& word) {
    for (const auto& chapter : player["ProgressedLocations"]) {
      for (const auto& level : chapter["Levels"]) {
        for (const auto& record : level["words"]) {
          if (record["word"] == word) return record;
        }
      }
    }
    return nullptr;
  }

  // The test framework builds a new fixture for each test, so tests do not share a store, while
  // two sessions opened inside one test do. The restart tests depend on both.
  testsupport::ScratchDirectory folder_{"glossring-play"};
};

TEST_F(PlayEndToEndTest, OpeningALevelShowsTheRingTheCardsAndTheCoins) {
  auto game = Open(450);
  const Json play = game->Play();
  ASSERT_FALSE(play.is_null());
  ASSERT_EQ(play["ring"].size(), 5u);
  std::string letters;
  for (const auto& tile : play["ring"]) letters += tile["letter"].get<std::string>();
  EXPECT_NE(letters, "catsr") << "the shuffle never shows the stored order";
  // The shuffle decides the order on the ring, so the letters are sorted first and only which
  // letters are there is compared.
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "acrst");
  EXPECT_EQ(play["cards"][0]["word"], "cat");
  EXPECT_EQ(play["cards"][0]["defenition"], "A small domesticated feline with soft fur");
  EXPECT_EQ(play["cards"][1]["defenition"], "Something that people do or cause to happen")
      << "an empty first part gives way to the next";
  EXPECT_EQ(play["cards"][2]["defenition"], "The actors in a play");
  EXPECT_EQ(play["cards"][2]["slots"], "____");
  EXPECT_EQ(play["current"], 0);
  EXPECT_EQ(play["coinCounter"], 450);
  EXPECT_EQ(play["segments"], 0);
}

TEST_F(PlayEndToEndTest, AWholeLevelPaysALetterACoinSavesEachWordAndComesBackFound) {
  {
    // The inner block makes sure that the first game has ended before a second one opens the same
    // store. What the second shows can then only come from what was saved.
    auto game = Open(450);
    Plays(*game);
    game->Trace("cat");
    EXPECT_EQ(game->Play()["matching"], true);
    const auto plays = Plays(*game);
    // One play for each of the three tiles and one for the found word. Index 2 is the third tile,
    // whose pitch has already risen to 1.003.
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_NEAR(plays[2].pitch, 1.003, 1e-6);
    EXPECT_EQ(plays[3].sound, "Sound_4") << "found at its last letter";
    EXPECT_EQ(plays[3].pitch, 0.0);
    EXPECT_EQ(plays[3].vibrate, 50);
    game->Do("advance 3");
    Json play = game->Play();
    EXPECT_EQ(play["cards"][0]["slots"], "CAT");
    EXPECT_EQ(play["cards"][0]["passed"], true);
    // One coin for each letter: 450 + 3 = 453. The next word of three letters makes it 456.
    EXPECT_EQ(play["coinCounter"], 453);
    EXPECT_EQ(game->Do("state")["coins"], 453);
    EXPECT_EQ(StoredWord(StoredPlayer(*game), "cat")["wordPassed"], true) << "saved after the first word";
    EXPECT_EQ(StoredPlayer(*game)["Coins"], 453);
    EXPECT_EQ(play["current"], 1) << "the right card is open, so the bar moves left to it";

    game->Trace("act");
    game->Do("advance 3");
    play = game->Play();
    EXPECT_EQ(play["coinCounter"], 456);
    EXPECT_EQ(play["current"], 2);
    EXPECT_EQ(StoredWord(StoredPlayer(*game), "act")["wordPassed"], true);

    game->Trace("cast");
    game->Do("advance 3");
    const Json state = game->Do("state");
    // The chapter file keeps this one level (the other has a word too short), so it ends the chapter.
    EXPECT_EQ(state["coins"], 520) << "ten letters and the chapter's reward of 60";
    EXPECT_EQ(state["popups"], Json::array({"LocationCompletePopup"})) << "the ring rolled out before the popup";
    EXPECT_EQ(StoredWord(StoredPlayer(*game), "cast")["wordPassed"], true);
    EXPECT_EQ(game->Quit(), 0);
  }
  // The 0 is not stored here, because storeProfile is false. A counter at 520, which is 450 + 3 +
  // 3 + 4 + 60, therefore proves that the saved profile was loaded.
  auto again = Open(0, kPlayChapter, "open-level 1 1", false);
  const Json play = again->Play();
  EXPECT_EQ(play["coinCounter"], 520) << "the profile was read back";
  for (const auto& card : play["cards"]) {
    EXPECT_EQ(card["matched"], true);
    EXPECT_EQ(card["slots"], card["word"].get<std::string>() == "cat" ? "CAT" : card["word"] == "act" ? "ACT" : "CAST");
  }
  // Only a press is sent, since a live ring would start drawing its line on the first tile.
  again->Do(std::string("down @") + again->TileOf("c"));
  EXPECT_EQ(again->Play()["lineIsDrawing"], false) << "a finished level takes no trace";
}

// A program killed while the slots turn green must not lose the word the player saw found.
TEST_F(PlayEndToEndTest, AFoundWordItsCoinsAndTheLevelsRewardAreSavedInTheFrameItIsAccepted) {
  auto game = Open(450);
  game->Trace("cat");
  // Read straight after the trace with no advance in between, so the save cannot be waiting for
  // the slots' animation. The stored coins are already 453 while the counter on screen still shows
  // 450.
  Json stored = StoredPlayer(*game);
  EXPECT_EQ(StoredWord(stored, "cat")["wordPassed"], true);
  EXPECT_EQ(stored["Coins"], 453);
  EXPECT_EQ(game->Play()["coinCounter"], 450) << "the counter still counts up on screen";
  game->Do("advance 3");
  EXPECT_EQ(game->Play()["coinCounter"], 453);
  game->Trace("act");
  game->Do("advance 3");
  game->Trace("cast");
  // Read before time is advanced again, so the last word and the reward of 60 must be stored
  // together, ahead of the popup.
  stored = StoredPlayer(*game);
  EXPECT_EQ(StoredWord(stored, "cast")["wordPassed"], true);
  EXPECT_EQ(stored["Coins"], 520) << "the last word's save holds the chapter's reward";
  // Long enough for the popup to open. The total staying at 520 shows that opening it does not add
  // the reward a second time.
  game->Do("advance 4");
  EXPECT_EQ(game->Do("state")["coins"], 520) << "the popup pays nothing more";
}

TEST_F(PlayEndToEndTest, LeavingDuringTheRollOutLeavesNoPopupAndNoLevelIsPaidTwice) {
  auto game = Open(450, {"--chapters", kData + "/flow-chapters.json"});
  // Traces the word of the card in view, as a player reading it would.
  const auto findCurrent = [&] {
    // The answer is taken from the card that is current at that moment, so the helper works for
    // whichever card the bar has moved to and needs no word list from the fixture file.
    const Json play = game->Play();
    game->Trace(play["cards"][play["current"].get<int>()]["word"]);
  };
  for (int word = 0; word < 3; ++word) {
    findCurrent();
    game->Do("advance 3");
  }
  // 450 + 12 + 15 = 477. This is an ASSERT because the sums further down start from it.
  ASSERT_EQ(game->Do("state")["coins"], 477) << "twelve letters and the level's 15";
  game->Do("tap NextLevelButton");
  game->Do("advance 1");
  for (int word = 0; word < 2; ++word) {
    findCurrent();
    game->Do("advance 3");
  }
  findCurrent();
  // The earlier words were given three seconds to finish. Cutting the last one to half of that
  // leaves the level after the word is accepted but before its popup is up.
  game->Do("advance 1.5");
  game->Do("back");
  game->Do("advance 0.2");
  // Another level is opened and given three seconds, so that a popup still pending from the level
  // just left would have time to appear over it.
  game->Do("tap LevelButton3");
  game->Do("advance 3");
  const Json state = game->Do("state");
  // The second level counts once, although it was left early: 477 + 12 + 15 = 504. Paying it again
  // would give more, and tying the pay to the popup would give less.
  EXPECT_EQ(state["coins"], 477 + 12 + 15);
  EXPECT_EQ(state["popups"], Json::array()) << "no popup of the level left behind";
  EXPECT_EQ(StoredPlayer(*game)["Coins"], 477 + 12 + 15);
}

TEST_F(PlayEndToEndTest, AHalfSolvedLevelReopensOnItsFirstOpenCardWithALiveRing) {
  {
    auto game = Open(450);
    game->Trace("cat");
    game->Do("advance 3");
    EXPECT_EQ(game->Quit(), 0);
  }
  auto again = Open(0, kPlayChapter, "open-level 1 1", false);
  // Only the first word was found before the restart, so card 0 must come back matched and the bar
  // must open on card 1, not on the first card of the list.
  Json play = again->Play();
  EXPECT_EQ(play["cards"][0]["matched"], true);
  EXPECT_EQ(play["cards"][0]["slots"], "CAT") << "a found card shows its word whole";
  EXPECT_EQ(play["current"], 1) << "the first card still to be found is in view";
  again->Trace("act");
  again->Do("advance 3");
  play = again->Play();
  EXPECT_EQ(play["cards"][1]["matched"], true) << "the ring takes the trace";
  EXPECT_EQ(play["current"], 2);
}

TEST_F(PlayEndToEndTest, AWrongTraceFlashesAndEmptiesTheSlotsOneByOne) {
  auto game = Open(450);
  Plays(*game);
  // The finger stays down. The word has as many letters as the first card has slots, so the
  // verdict must come on the third tile without a release.
  game->Trace("tac", false);
  const auto plays = Plays(*game);
  ASSERT_EQ(plays.size(), 4u);
  EXPECT_EQ(plays[3].sound, "Piano_02") << "wrong at full length";
  Json play = game->Play();
  EXPECT_EQ(play["lineIsDrawing"], false) << "judged at full length, before the finger is lifted";
  EXPECT_EQ(play["cards"][0]["slots"], "TAC");
  EXPECT_EQ(play["cards"][0]["matched"], false);
  EXPECT_EQ(play["segments"], 0);
  // Sampled every frame: the slots wait a quarter second, then clear from the left.
  std::vector<std::string> seen{"TAC"};
  // Zero stands for no change seen yet. The frames are counted from 1, so it cannot be mistaken
  // for a real frame.
  int firstChange = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    game->Do("frames 1");
    const std::string slots = game->Play()["cards"][0]["slots"];
    // Only changes are recorded, so the slots' steady frames add nothing and seen ends up as the
    // bare sequence of states. A slot cleared out of order or two cleared in one frame would
    // change that sequence.
    if (slots != seen.back()) {
      if (firstChange == 0) firstChange = frame;
      seen.push_back(slots);
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"TAC", "_AC", "__C", "___"}));
  EXPECT_EQ(firstChange, 18) << "0.25 s, then the first slot's pulse";
  EXPECT_EQ(game->Do("state")["coins"], 450);
}

TEST_F(PlayEndToEndTest, SteppingBackTakesTheLastTileOffAndLinesFollowTheFingerInTheSameFrame) {
  auto game = Open(450);
  // Card 0 is current and a drag to the right goes to the card on the left, so the bar wraps round
  // to card 2.
  game->Do("drag DefenitionBar 400 0");  // to "cast": a word longer than the three tiles traced
  game->Do("advance 0.5");
  ASSERT_EQ(game->Play()["current"], 2);
  const std::string c = game->TileOf("c");
  const std::string a = game->TileOf("a");
  const std::string s = game->TileOf("s");
  game->Do("down @" + c);
  game->Do("move @" + a);
  // Drops the plays of the first two tiles, so that the list read after the next move holds the
  // third tile's play alone.
  Plays(*game);
  game->Do("move @" + s);
  auto plays = Plays(*game);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].sound, "Sound_3");
  EXPECT_NEAR(plays[0].pitch, 1.003, 1e-6) << "the third tile";
  EXPECT_EQ(plays[0].vibrate, 10);
  Json play = game->Play();
  EXPECT_EQ(play["trace"], "cas");
  // Tiles joined so far give one segment fewer than their number, and the finger adds one: 2 + 1
  // for three tiles, 1 + 1 after the step back, and 0 + 1 with a single tile left.
  EXPECT_EQ(play["segments"], 3) << "two tile-to-tile segments and one to the finger";
  EXPECT_EQ(play["cards"][2]["slots"], "CAS_");
  // Entering the tile before the last one takes the last one off: the trace goes from cas to ca
  // and the slots from CAS_ to CA__, within this one command.
  game->Do("move @" + a);
  plays = Plays(*game);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_NEAR(plays[0].pitch, 0.898, 1e-6) << "a step back";
  play = game->Play();
  EXPECT_EQ(play["trace"], "ca");
  EXPECT_EQ(play["segments"], 2);
  EXPECT_EQ(play["cards"][2]["slots"], "CA__");
  game->Do("move @" + c);
  EXPECT_EQ(game->Play()["trace"], "c") << "back again onto the first tile";
  game->Do("move @" + c);
  EXPECT_EQ(game->Play()["trace"], "c") << "one tile cannot be taken off";
  // A point away from the tiles keeps the trace at one letter while the line still reaches to the
  // finger. The release then comes at the same point, so it adds no tile.
  game->Do("move 540 1500");
  EXPECT_EQ(game->Play()["segments"], 1);
  Plays(*game);
  game->Do("up 540 1500");
  plays = Plays(*game);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].sound, "Piano_02");
  EXPECT_EQ(plays[0].vibrate, 50);
  play = game->Play();
  EXPECT_EQ(play["lineIsDrawing"], false) << "released short of the word: a wrong trace";
  EXPECT_EQ(play["trace"], "");
}

TEST_F(PlayEndToEndTest, AHintNeedsThirtyCoinsRevealsTheLeftmostSlotAndComesBackAfterARestart) {
  {
    // One coin below the price, so the popup still opens but accepting it must change nothing: not
    // the slots, the coins or the stored text.
    auto game = Open(29);
    game->Do("tap HintButton");
    game->Do("advance 0.5");
    EXPECT_EQ(game->Do("state")["popups"], Json::array({"BuyTipPopup"}));
    game->Do("tap HintYesButton");
    game->Do("advance 0.5");
    const Json state = game->Do("state");
    EXPECT_EQ(state["popups"], Json::array()) << "the popup closes even without coins";
    EXPECT_EQ(state["play"]["cards"][0]["slots"], "___");
    EXPECT_EQ(state["coins"], 29);
    EXPECT_EQ(game->Do("stored Player")["value"], Profile(29)) << "nothing saved";
    game->Quit();
  }
  // Open stores a new profile over the old one. Thirty coins are exactly the price, so the hint
  // must be granted and leave 0.
  auto game = Open(30);
  game->Do("tap HintButton");
  game->Do("advance 0.5");
  // Clears what tapping the hint button may have played, so that the single play found below
  // belongs to the yes button.
  Plays(*game);
  game->Do("tap HintYesButton");
  // The profile's coins drop at once. The counter on screen is checked only after a further
  // second, since it counts down to the new value.
  EXPECT_EQ(game->Do("state")["coins"], 0);
  const auto plays = Plays(*game);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].sound, "Sound_2");
  EXPECT_EQ(plays[0].vibrate, 0);
  game->Do("advance 1");
  Json play = game->Play();
  EXPECT_EQ(play["cards"][0]["slots"], "C__");
  // Tips are indexes of slots from the left, so the revealed C of cat is recorded as 0, and the
  // same list is expected in the store and after the restart.
  EXPECT_EQ(play["cards"][0]["tips"], Json::array({0}));
  EXPECT_EQ(play["coinCounter"], 0) << "counted down to the profile";
  EXPECT_EQ(StoredWord(StoredPlayer(*game), "cat")["activatedTips"], Json::array({0}));
  // A revealed slot checks the letter traced at its place.
  game->Do("down @" + game->TileOf("a"));
  // The first slot now shows C, so pressing a tile with another letter ends the trace on its first
  // tile, well short of the word's full length.
  EXPECT_EQ(game->Play()["lineIsDrawing"], false);
  game->Quit();

  auto again = Open(0, kPlayChapter, "open-level 1 1", false);
  play = again->Play();
  EXPECT_EQ(play["cards"][0]["slots"], "C__");
  EXPECT_EQ(play["cards"][0]["tips"], Json::array({0}));
}

TEST_F(PlayEndToEndTest, TheDefinitionBarSwipesRoundItsThreeCards) {
  auto game = Open(450);
  // A drag to the left goes to the next card, and from card 2 it wraps back to card 0.
  for (const int expected : {1, 2, 0}) {
    game->Do("drag DefenitionBar -400 0");
    game->Do("advance 0.5");
    EXPECT_EQ(game->Play()["current"], expected);
  }
  game->Do("drag DefenitionBar -199 0");
  // The state is read before any frame is run, so the bar is still on its way and current still
  // names the old card.
  Json play = game->Play();
  EXPECT_EQ(play["swiping"], true) << "a release always moves, even short of the threshold";
  EXPECT_EQ(play["current"], 0);
  int frames = 0;
  // The limit of 60 keeps a swipe that does not end from hanging the test. The count would then be
  // 60 and fail the check for 13.
  while (game->Play()["swiping"] == true && frames < 60) {
    game->Do("frames 1");
    ++frames;
  }
  EXPECT_EQ(frames, 13) << "the 0.2 s move, ended in the frame after its tween";
  play = game->Play();
  EXPECT_EQ(play["current"], 1);
  game->Do("drag DefenitionBar 250 0");
  game->Do("advance 0.5");
  EXPECT_EQ(game->Play()["current"], 0) << "a drag to the right brings the left card";
}

TEST_F(PlayEndToEndTest, TheShippedChapterFilesPlayTheirFirstLevelToItsEnd) {
  for (const std::string language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    // The second language must not start from the words found in the first. On the first pass
    // there is no file yet, which remove accepts without an error.
    std::filesystem::remove(Store());
    // No chapter file is named here, so the game loads the one that it picks for the language.
    auto game = Open(450, {"--language", language});
    for (int word = 0; word < 3; ++word) {
      const Json play = game->Play();
      // Read anew in each round, because the bar moves to a card still to be found after each
      // word. Three rounds therefore finish the three cards.
      const std::string answer = play["cards"][play["current"].get<int>()]["word"];
      game->Trace(answer);
      game->Do("advance 3");
    }
    EXPECT_EQ(game->Do("state")["popups"], Json::array({"LevelCompletePopup"}));
    game->Quit();
  }
}

TEST_F(PlayEndToEndTest, LevelsThatCannotBePlayedAreRefusedAndNothingIsSaved) {
  PlaySession::StoreProfile(Store(), Profile(450));
  PlaySession game(Store(), {"--chapters", kData + "/bad-levels.json"});
  game.Do("frames 2");
  game.Do("open-level 1 1");  // the one good level, first of those kept
  game.Do("advance 1");
  EXPECT_EQ(game.Play()["cards"][0]["word"], "cat");
  // Ask is used because Do would record a failure for the refusal that is expected here.
  EXPECT_EQ(game.Ask("open-level 1 2")["ok"], false) << "the five bad levels are not there to open";
  EXPECT_EQ(game.Ask("open-level 2 1")["ok"], false);
  EXPECT_NE(game.Do("log")["lines"].dump().find("cannot play"), std::string::npos)
      << "the chapter file's unplayable levels are left out as it loads";
  // The good level was opened but no word was found in it, and the refused commands must not write
  // either, so the stored text is still the one put there at the start.
  EXPECT_EQ(game.Do("stored Player")["value"], Profile(450));
}

}  // namespace
