// The built game, driven headless: what a player meets at start-up for each kind of stored
// profile, and what ends up in the store.
#include <gtest/gtest.h>

#include "DriverSession.h"

namespace {

using Json = nlohmann::ordered_json;

class StartupEndToEndTest : public testing::Test {};

const std::vector<std::string> kChapters{"--chapters", std::string(GLOSSRING_TEST_DATA_DIR) + "/three-chapters.json"};

// The answers come back in the order of the commands, so answers[1] is the state and answers[2]
// the stored value.
TEST_F(StartupEndToEndTest, FirstRunAsksForGenderOverNoScreenAndStoresNothing) {
  DriverSession session;
  const auto answers = session.Run({"frames 2", "state", "stored Player"}, kChapters);
  ASSERT_EQ(answers.size(), 3u) << session.Errors();
  const Json& state = answers[1];
  EXPECT_TRUE(state["screen"].is_null());
  EXPECT_EQ(state["popups"], Json::array({"GenderPopup"}));
  EXPECT_EQ(state["sliders"], Json::parse(R"({"music":1.0,"effects":1.0,"vibration":0.0})"));
  EXPECT_EQ(state["coins"], 450);
  EXPECT_EQ(state["chapters"], 3);
  EXPECT_EQ(answers[2], Json::parse(R"({"ok":true,"value":null})"));
  // Checks the store itself once the run is over, so a save made on the way out would show up too.
  EXPECT_FALSE(session.Stored("Player").has_value());
}

TEST_F(StartupEndToEndTest, AnsweredQuestionnaireOpensTheMainMenuForGood) {
  DriverSession session;
  session.Store("Player", R"({"Coins":77,"AllowVibration":true,"gender":"feamle","age":"aboveFiftyfour"})");
  const auto answers = session.Run({"frames 2", "state", "objects"});
  ASSERT_EQ(answers.size(), 3u) << session.Errors();
  EXPECT_EQ(answers[1]["screen"], "MainMenu");
  EXPECT_EQ(answers[1]["popups"], Json::array());
  EXPECT_EQ(answers[1]["coins"], 77);
  // The stored AllowVibration flag appears as a slider at its full value; on a first run, with
  // nothing stored, the same slider is at 0.
  EXPECT_EQ(answers[1]["sliders"]["vibration"], 1.0);
  const std::string objects = answers[2].dump();
  EXPECT_EQ(objects.find("GenderPopup"), std::string::npos) << "the questionnaire popups are destroyed";
  EXPECT_EQ(objects.find("AgePopup"), std::string::npos);
}

// A missing Coins field counts as 0. The 450 coins of a new player are given when there is no
// readable profile, not when a readable one lacks the number.
TEST_F(StartupEndToEndTest, StoredProfileWithoutCoinsStartsWithNone) {
  DriverSession session;
  session.Store("Player", R"({"gender":"male","age":"belowEighteen"})");
  const auto answers = session.Run({"frames 1", "state"});
  ASSERT_EQ(answers.size(), 2u) << session.Errors();
  EXPECT_EQ(answers[1]["coins"], 0);
}

TEST_F(StartupEndToEndTest, UnreadableProfileStartsANewOneAndKeepsTheOldText) {
  // The closing brace is missing, so the text is not valid JSON although its coins and gender
  // could be picked out by eye.
  const std::string broken = R"({"Coins":999,"gender":"male")";
  DriverSession session;
  session.Store("Player", broken);
  const auto answers = session.Run({"frames 1", "state", "stored Player.unreadable", "log"});
  ASSERT_EQ(answers.size(), 4u) << session.Errors();
  // 450 and not 999 shows that nothing was salvaged from the broken text, and the gender question
  // returns for the same reason.
  EXPECT_EQ(answers[1]["coins"], 450);
  EXPECT_EQ(answers[1]["popups"], Json::array({"GenderPopup"}));
  EXPECT_EQ(answers[2]["value"], broken);
  EXPECT_NE(answers[3].dump().find("Player.unreadable"), std::string::npos);
  // The old text is then in the store twice, under Player.unreadable and still under Player, where
  // the new profile has not been saved yet.
  EXPECT_EQ(session.Stored("Player"), broken) << "not overwritten before the first save";
}

}  // namespace
