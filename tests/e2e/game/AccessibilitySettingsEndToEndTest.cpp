// The settings popup's ways of playing, driven headless through the built game: the three text
// sizes acting as one choice, stored on Apply, and reduced motion, which shows a popup at its
// full size at once and fades it in.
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

// The object named name in an objects answer, or null.
Json ObjectOf(const Json& objects, const std::string& name) {
  for (const auto& object : objects["objects"]) {
    if (object["name"] == name) return object;
  }
  return nullptr;
}

// The width of the object named name in an objects answer, or -1.
double WidthOf(const Json& objects, const std::string& name) {
  const Json object = ObjectOf(objects, name);
  return object.is_null() ? -1.0 : object["w"].get<double>();
}

// How much of the object named name is seen: entries name their opacity only while it is below 1.
double OpacityOf(const Json& objects, const std::string& name) {
  return ObjectOf(objects, name).value("opacity", 1.0);
}

TEST(AccessibilitySettingsEndToEndTest, ReducedMotionIsStoredOnApplyAndCutsAPopupsGrowthShort) {
  DriverSession session;
  session.Store("Player", R"({"Coins":12,"gender":"male","age":"belowEighteen","tutorialWatched":true})");
  const auto answers = session.Run({"frames 2", "tap SettingsButton", "frames 7", "objects", "advance 1",
                                    "tap ReduceMotionToggle", "tap ApplyButton", "advance 1", "stored Player",
                                    "tap SettingsButton", "frames 3", "objects", "frames 4", "objects"});
  ASSERT_EQ(answers.size(), 14u) << session.Errors();
  EXPECT_LT(WidthOf(answers[3], "SettingsPopup"), 1080.0) << "still growing and shaking after 7 frames";
  EXPECT_EQ(Json::parse(answers[8]["value"].get<std::string>())["reduceMotion"], true);
  EXPECT_EQ(WidthOf(answers[11], "SettingsPopup"), 1080.0) << "it does not grow: at its full size from the start";
  const double fading = OpacityOf(answers[11], "SettingsPopup");
  EXPECT_GT(fading, 0.0) << "fading in";
  EXPECT_LT(fading, 1.0) << "fading in";
  EXPECT_EQ(WidthOf(answers[13], "SettingsPopup"), 1080.0);
  EXPECT_EQ(OpacityOf(answers[13], "SettingsPopup"), 1.0) << "fully seen within a tenth of a second";
}

}  // namespace
