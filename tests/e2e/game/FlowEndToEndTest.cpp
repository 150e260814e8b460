// The built game, driven headless through its screens: the questionnaire, the chapters and
// level menus opening in order, the back key, the settings, the hint popup, quitting, and stored
// progress that does not fit the chapter file.
#include <gtest/gtest.h>

#include <fstream>

#include "DriverSession.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kChapterFile = std::string(GLOSSRING_TEST_DATA_DIR) + "/flow-chapters.json";
// Built from kChapterFile, so it must stay below it: globals of one source file are initialised
// from top to bottom.
const std::vector<std::string> kChapters{"--chapters", kChapterFile};

// Parses the file anew at each call, so a test can change its copy without touching another's.
Json ChapterFile() {
  std::ifstream in(kChapterFile);
  return Json::parse(in);
}

// A chapter of the test file with its first `finished` levels found.
Json Chapter(int index, int finished) {
  // The index counts from zero, while the game numbers chapters from one: Chapter(1, 3) is chapter
  // 2 with its first three levels finished. A level counts as finished once each of its words is
  // marked, and finished must not exceed the levels in the file.
  Json chapter = ChapterFile()["Locations"][index];
  for (int level = 0; level < finished; ++level) {
    for (Json& word : chapter["Levels"][level]["words"]) word["wordPassed"] = true;
  }
  return chapter;
}

// An answered profile holding these chapters.
std::string Profile(const Json& chapters, bool tutorialWatched = true) {
  // Gender and age are filled in so that the run skips the questionnaire and starts at the main
  // menu. Tests that look at coins or volumes rely on the 450 and 1.0 given here.
  Json player{{"Coins", 450},        {"MusicVolume", 1.0},           {"SoundVolume", 1.0},
              {"ProgressedLocations", chapters}, {"tutorialWatched", tutorialWatched}, {"gender", "male"},
              {"age", "belowEighteen"}};
  return player.dump();
}

// Throws when nothing is stored under Player, which ends the test with an exception.
Json StoredPlayer(const DriverSession& session) { return Json::parse(session.Stored("Player").value()); }

TEST(FlowEndToEndTest, FirstRunTakesBothQuestionsToTheMainMenu) {
  DriverSession session;
  // Nothing is stored beforehand, so the questionnaire comes up. In this and the other tests,
  // answers[i] belongs to the command at position i, so adding a command shifts the indices
  // checked below.
  const auto answers = session.Run({"advance 0.5", "tap feamle", "tap GenderNextButton", "advance 0.5", "state",
                                    "tap twentyfiveThirtyfour", "tap AgeNextButton", "advance 0.5", "state",
                                    "advance 2", "objects"},
                                   kChapters);
  ASSERT_EQ(answers.size(), 11u) << session.Errors();
  EXPECT_EQ(answers[4]["popups"], Json::array({"AgePopup"}));
  // No screen is reported until both questions are answered; the main menu appears only in
  // answers[8].
  EXPECT_TRUE(answers[4]["screen"].is_null());
  EXPECT_EQ(answers[8]["screen"], "MainMenu");
  EXPECT_EQ(answers[8]["popups"], Json::array());
  // Searches the text of the whole answer, so a popup left anywhere, in a name or in a path, would
  // be found.
  const std::string objects = answers[10].dump();
  EXPECT_EQ(objects.find("GenderPopup"), std::string::npos) << "answered popups are gone 2 s later";
  EXPECT_EQ(objects.find("AgePopup"), std::string::npos);
  const Json stored = StoredPlayer(session);
  EXPECT_EQ(stored["gender"], "feamle");
  EXPECT_EQ(stored["age"], "twentyfiveThirtyfour");
}

TEST(FlowEndToEndTest, ChaptersAndLevelsOpenInOrderWithTheirProgress) {
  DriverSession session;
  // Chapter 1 is finished and chapter 2 has three of nine levels. Chapter 3 isn't stored at all,
  // yet it is listed from the chapter file as 0/9 and stays locked behind the unfinished chapter
  // 2.
  session.Store("Player", Profile(Json::array({Chapter(0, 9), Chapter(1, 3)})));
  const auto answers = session.Run(
      {"frames 1", "tap PlayButton", "advance 0.5", "state", "tap ChapterButton3", "state", "tap ChapterButton2",
       "state", "text LocationNameLable"},
      kChapters);
  ASSERT_EQ(answers.size(), 9u) << session.Errors();
  const Json& chapters = answers[3]["menu"];
  EXPECT_EQ(chapters["buttons"], Json::parse(R"([{"number":1,"open":true,"progress":"9/9"},
                                                 {"number":2,"open":true,"progress":"3/9"},
                                                 {"number":3,"open":false,"progress":"0/9"}])"));
  EXPECT_EQ(chapters["height"], 186.0);
  EXPECT_NEAR(chapters["y"].get<double>(), 653.2003, 1e-4) << "two open chapters do not scroll";
  EXPECT_EQ(answers[5]["screen"], "LocationsMenu") << "a locked chapter ignores the press";
  const Json& levels = answers[7]["menu"];
  EXPECT_EQ(levels["title"], "Chapter 2");
  ASSERT_EQ(levels["buttons"].size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(levels["buttons"][i]["number"], i + 1);
    // The three finished levels and the next one are open: i runs from 0 to 3, which is levels 1
    // to 4.
    EXPECT_EQ(levels["buttons"][i]["open"], i <= 3) << "level " << i + 1;
  }
  EXPECT_EQ(answers[8]["text"], "Chapter 2");
}

TEST(FlowEndToEndTest, BackKeyWalksBackOneScreenPerFrameWhileHeld) {
  DriverSession session;
  session.Store("Player", Profile(Json::array()));
  // The number after back-held is how many frames the key stays down, and each frame takes one
  // step. One frame goes from the levels to the chapters. Two more go to the main menu and then
  // open the quit popup. The last three change nothing, so holding the key neither closes that
  // popup nor opens a second one.
  const auto answers = session.Run({"frames 1", "tap PlayButton", "tap ChapterButton1", "state", "back-held 1",
                                    "state", "back-held 2", "advance 0.5", "state", "back-held 3", "advance 0.5",
                                    "state"},
                                   kChapters);
  ASSERT_EQ(answers.size(), 12u) << session.Errors();
  EXPECT_EQ(answers[3]["screen"], "LocationMenu");
  EXPECT_EQ(answers[5]["screen"], "LocationsMenu");
  EXPECT_EQ(answers[8]["screen"], "MainMenu");
  EXPECT_EQ(answers[8]["popups"], Json::array({"QuitPopup"}));
  EXPECT_EQ(answers[11]["popups"], Json::array({"QuitPopup"})) << "held on, the quit popup stays, opened once";
}

TEST(FlowEndToEndTest, BackKeyLeavesThePlayScreenOnlyAfterTheTutorial) {
  // The same commands run with the tutorial pending and done. When it is done, the hint popup
  // opens, and a single back press both closes it and leads to the level menu. When it is pending,
  // neither the hint button nor the back key has an effect.
  for (const bool watched : {false, true}) {
    DriverSession session;
    session.Store("Player", Profile(Json::array(), watched));
    // The play screen rolls in for half a second before its buttons stand still under a finger.
    const auto answers = session.Run({"frames 1", "tap PlayButton", "tap ChapterButton1", "tap LevelButton1",
                                      "advance 0.5", "tap HintButton", "advance 0.5", "state", "back", "advance 0.5",
                                      "state"},
                                     kChapters);
    ASSERT_EQ(answers.size(), 11u) << session.Errors();
    // Before the tutorial is done, its first step holds the hint button and the back key.
    EXPECT_EQ(answers[7]["popups"], watched ? Json::array({"BuyTipPopup"}) : Json::array());
    EXPECT_EQ(answers[10]["popups"], Json::array()) << "the hint popup closes either way";
    EXPECT_EQ(answers[10]["screen"], watched ? "LocationMenu" : "Play") << "tutorial watched: " << watched;
  }
}

// The sound calls of a `sounds` answer as "op sound" lines.
std::vector<std::string> Calls(const Json& answer) {
  std::vector<std::string> calls;
  for (const Json& call : answer["sounds"]) {
    // The suffix is added only for a looping call, so a loop and a single play of the same sound
    // give different lines: "play Backround looping" against "play Backround".
    calls.push_back(call["op"].get<std::string>() + " " + call["sound"].get<std::string>() +
                    (call["loop"] == true ? " looping" : ""));
  }
  return calls;
}

TEST(FlowEndToEndTest, EachMoveStartsAndStopsItsMusicAtTheMusicVolume) {
  DriverSession session;
  Json player = Json::parse(Profile(Json::array()));
  // Differs from the profile's 1.0, so the volume check below can't pass on the usual value.
  player["MusicVolume"] = 0.5;
  session.Store("Player", player.dump());
  // Each sounds command returns the calls made since the one before it, so where it stands among
  // the moves decides which calls it shows.
  const auto answers = session.Run({"frames 1", "tap PlayButton", "tap ChapterButton1", "sounds", "tap LevelButton1",
                                    "sounds", "back", "advance 0.6", "sounds", "tap LevelButton1", "advance 0.5",
                                    "tap MenuButton", "advance 0.5", "sounds", "tap MainMenuYesButton", "sounds",
                                    "advance 0.6", "sounds"},
                                   kChapters);
  ASSERT_EQ(answers.size(), 18u) << session.Errors();
  using Lines = std::vector<std::string>;
  EXPECT_EQ(Calls(answers[3]), Lines{}) << "the menus play nothing";
  EXPECT_EQ(Calls(answers[5]), (Lines{"stop Piano_05", "play Piano_03", "play Backround looping"}));
  // Entry 1 is the play call of Piano_03; entry 0 is a stop.
  EXPECT_EQ(answers[5]["sounds"][1]["volume"], 0.5);
  EXPECT_EQ(Calls(answers[8]), (Lines{"stop Backround", "play Piano_05", "stop Piano_03"}));
  EXPECT_EQ(Calls(answers[13]), (Lines{"stop Piano_05", "play Piano_03", "play Backround looping"}));
  // Asked right after the tap, before any time passes, so the background loop is still running.
  // Its stop turns up only in answers[17], after another 0.6 s. Leaving by the back key is
  // different: there the loop's stop comes first in the list.
  EXPECT_EQ(Calls(answers[15]), (Lines{"play Piano_05", "stop Piano_03"}));
  EXPECT_EQ(Calls(answers[17]), Lines{"stop Backround"}) << "the loop stops after the roll-out";
}

TEST(FlowEndToEndTest, SettingsAreStoredOnlyWhenApplied) {
  DriverSession session;
  session.Store("Player", Profile(Json::array()));
  // The first visit changes the slider and closes without applying; the second changes it and
  // applies. The stored value is read between the two, while only the first could have affected
  // it.
  const auto answers = session.Run(
      {"frames 1", "tap SettingsButton", "advance 0.5", "set MusicSlider 0.25", "tap SettingsCloseButton",
       "advance 0.5", "stored Player", "tap SettingsButton", "advance 0.5", "state", "set MusicSlider 0.5",
       "set VibrationSlider 1", "tap ApplyButton", "advance 0.5", "state"},
      kChapters);
  ASSERT_EQ(answers.size(), 15u) << session.Errors();
  // The stored value is itself JSON held as text inside the answer, so it is parsed a second time.
  EXPECT_EQ(Json::parse(answers[6]["value"].get<std::string>())["MusicVolume"], 1.0) << "closed: not stored";
  EXPECT_EQ(answers[9]["sliders"]["music"], 1.0) << "reopened: the stored volume again";
  EXPECT_EQ(answers[14]["popups"], Json::array());
  const Json stored = StoredPlayer(session);
  EXPECT_EQ(stored["MusicVolume"], 0.5);
  // The profile written at the start has no such key: applying the settings adds it, with slider
  // value 1 saved as true.
  EXPECT_EQ(stored["AllowVibration"], true);
}

TEST(FlowEndToEndTest, HintPopupNamesItsPriceInTheBuildLanguage) {
  for (const auto& [language, price] : {std::pair{"en", "Buy a hint\nfor 30     ?"},
                                        std::pair{"ru", "Купить подсказку\nза 30     ?"}}) {
    DriverSession session;
    session.Store("Player", Profile(Json::array()));
    // Copies the shared arguments, so the language added for one round doesn't carry over to the
    // next.
    std::vector<std::string> arguments = kChapters;
    arguments.insert(arguments.end(), {"--language", language});
    const auto answers = session.Run({"frames 1", "tap PlayButton", "tap ChapterButton1", "tap LevelButton1",
                                      "advance 0.5", "tap HintButton", "advance 0.5", "text HintPriceLabel",
                                      "tap HintNoButton", "advance 0.5", "state"},
                                     arguments);
    ASSERT_EQ(answers.size(), 11u) << session.Errors();
    EXPECT_EQ(answers[7]["text"], price) << language;
    EXPECT_EQ(answers[10]["popups"], Json::array());
    // The profile starts with 450 coins, so a hint bought by mistake for 30 would show as 420.
    EXPECT_EQ(answers[10]["coins"], 450) << "refusing the hint costs nothing";
  }
}

TEST(FlowEndToEndTest, QuitYesEndsTheProgramWithExitCodeZero) {
  DriverSession session;
  session.Store("Player", Profile(Json::array()));
  std::vector<Json> answers;
  const int exitCode =
      session.RunToExit({"frames 1", "tap QuitButton", "advance 0.5", "tap QuitYesButton", "state"}, kChapters, answers);
  EXPECT_EQ(exitCode, 0) << session.Errors();
  EXPECT_EQ(answers.size(), 4u) << "nothing is read after the quit";
}

TEST(FlowEndToEndTest, StoredProgressTheFileLacksOpensWhatMatchesAndIsKept) {
  // A chapter the file does not have, and chapter 2 stored with twelve finished levels.
  Json unknown = Chapter(2, 9);
  // The content is that of chapter 3, all finished, but the new index matches no chapter in the
  // file. Chapter 3 therefore shows 0/9 below, which proves that stored chapters are matched by
  // this index and not by position or content.
  unknown["LocationLevelIndex"] = 7;
  Json overfull = Chapter(1, 9);
  // Copies of the first level, already finished, bring the count to 9 + 3 = 12.
  for (int i = 0; i < 3; ++i) overfull["Levels"].push_back(overfull["Levels"][0]);
  DriverSession session;
  session.Store("Player", Profile(Json::array({unknown, overfull})));
  const auto answers = session.Run({"frames 1", "tap PlayButton", "advance 0.5", "state", "tap ChapterButton2",
                                    "state", "tap ChaptersBackButton", "tap SettingsButton", "advance 0.5",
                                    "tap ApplyButton", "advance 0.5"},
                                   kChapters);
  ASSERT_EQ(answers.size(), 11u) << session.Errors();
  // Chapter 2 counts as finished, so chapter 3 opens after it; chapter 2 waits for chapter 1.
  EXPECT_EQ(answers[3]["menu"]["buttons"], Json::parse(R"([{"number":1,"open":true,"progress":"0/9"},
                                                          {"number":2,"open":false,"progress":"12/9"},
                                                          {"number":3,"open":true,"progress":"0/9"}])"));
  EXPECT_EQ(answers[5]["screen"], "LocationsMenu") << "a locked chapter ignores the press";
  const Json stored = StoredPlayer(session);
  // Applying the settings rewrites the whole player, so this shows that a save triggered elsewhere
  // keeps both entries, in their order and with the three surplus levels.
  ASSERT_EQ(stored["ProgressedLocations"].size(), 2u) << "the next save loses nothing";
  EXPECT_EQ(stored["ProgressedLocations"][0]["LocationLevelIndex"], 7);
  EXPECT_EQ(stored["ProgressedLocations"][1]["Levels"].size(), 12u);
}

}  // namespace

namespace {

// The rectangle `objects` reports for the first object named name.
Json RectOf(const Json& objects, const std::string& name) {
  for (const Json& object : objects["objects"]) {
    // Only width and height are returned, so comparing two results says nothing about position.
    if (object["name"] == name) return Json{object["w"], object["h"]};
  }
  return nullptr;
}

// A primary button shrinks while held and comes back when the finger slides off or lifts; the
// press still plays (the chapters open).
TEST(FlowEndToEndTest, APrimaryButtonShowsItsPressWhileHeld) {
  DriverSession session;
  session.Store("Player", Profile(Json::array()));
  // The finger goes down, slides off to 40 40, returns and lifts, with the objects listed after
  // each step except the lift. The 30 frames before the last state give the chapters screen half a
  // second to open.
  const auto answers = session.Run({"frames 1", "objects", "down @PlayButton", "objects", "move 40 40", "objects",
                                    "move @PlayButton", "objects", "up @PlayButton", "frames 30", "state"},
                                   kChapters);
  ASSERT_EQ(answers.size(), 11u) << session.Errors();
  const Json resting = RectOf(answers[1], "PlayButton");
  // RectOf gives null for an unlisted name; stopping here keeps the indexing below from working on
  // null.
  ASSERT_TRUE(resting.is_array()) << answers[1].dump();
  const Json pressed = RectOf(answers[3], "PlayButton");
  // Both sides shrink to 95 per cent, so a width of 200 would become 190. The small tolerance
  // allows for rounding in the reported sizes.
  EXPECT_NEAR(pressed[0].get<double>(), resting[0].get<double>() * 0.95, 0.01);
  EXPECT_NEAR(pressed[1].get<double>(), resting[1].get<double>() * 0.95, 0.01);
  EXPECT_EQ(RectOf(answers[5], "PlayButton"), resting) << "slid off";
  EXPECT_EQ(RectOf(answers[7], "PlayButton"), pressed) << "slid back on";
  // Sliding off and back on doesn't cancel the press: the lift over the button still counts as a
  // tap.
  EXPECT_EQ(answers[10]["screen"], "LocationsMenu");
}

}  // namespace
