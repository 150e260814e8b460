// The settings popup's ways of playing, driven headless through the built game: the three text
// sizes acting as one choice, stored on Apply, and reduced motion, which brings a popup to its
// full size at once.
#include <gtest/gtest.h>

#include "DriverSession.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(AccessibilitySettingsEndToEndTest, TheThreeSizesAreOneChoiceStoredOnApply) {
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

// The width of the object named name in an objects answer, or -1.
double WidthOf(const Json& objects, const std::string& name) {
  for (const auto& object : objects["objects"]) {
    if (object["name"] == name) return object["w"];
  }
  return -1.0;
}

TEST(AccessibilitySettingsEndToEndTest, ReducedMotionIsStoredOnApplyAndCutsAPopupsGrowthShort) {
  DriverSession session;
  session.Store("Player", R"({"Coins":12,"gender":"male","age":"belowEighteen","tutorialWatched":true})");
  const auto answers = session.Run({"frames 2", "tap SettingsButton", "frames 7", "objects", "advance 1",
                                    "tap ReduceMotionToggle", "tap ApplyButton", "advance 1", "stored Player",
                                    "tap SettingsButton", "frames 7", "objects"});
  ASSERT_EQ(answers.size(), 12u) << session.Errors();
  EXPECT_LT(WidthOf(answers[3], "SettingsPopup"), 1080.0) << "still growing and shaking after 7 frames";
  EXPECT_EQ(Json::parse(answers[8]["value"].get<std::string>())["reduceMotion"], true);
  EXPECT_EQ(WidthOf(answers[11], "SettingsPopup"), 1080.0) << "at its full size within a tenth of a second";
}

}  // namespace
