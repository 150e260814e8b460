// The text size in the settings popup, driven headless through the built game: three toggles
// acting as one choice, stored on Apply; a profile from before the choice existed reads 100 %.
#include <gtest/gtest.h>

#include "DriverSession.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(TextSizeEndToEndTest, TheThreeSizesAreOneChoiceStoredOnApply) {
  DriverSession session;
  session.Store("Player", R"({"Coins":12,"gender":"male","age":"belowEighteen","tutorialWatched":true})");
  const auto answers = session.Run({"frames 2", "tap SettingsButton", "advance 0.5", "state", "tap TextSize125",
                                    "tap TextSize125", "tap ApplyButton", "advance 0.5", "stored Player",
                                    "tap SettingsButton", "advance 0.5", "tap TextSize150", "tap TextSize100",
                                    "tap ApplyButton", "advance 0.5", "stored Player"});
  ASSERT_EQ(answers.size(), 16u) << session.Errors();
  EXPECT_EQ(answers[3]["popups"], Json::array({"SettingsPopup"}));
  EXPECT_EQ(Json::parse(answers[8]["value"].get<std::string>())["textScale"], 1.25)
      << "pressing the chosen size again keeps it";
  EXPECT_EQ(Json::parse(answers[15]["value"].get<std::string>())["textScale"], 1.0) << "the last size pressed wins";
}

}  // namespace
