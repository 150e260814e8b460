// The built game's analytics under the driver: the events command, and a bad key that turns the
// product client off in one line without showing it while the game plays on.
#include <gtest/gtest.h>

#include "DriverSession.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(AnalyticsEndToEnd, EventsAnswersWhatCameSinceTheLastCall) {
  DriverSession session;
  const auto answers = session.Run({"frames 2", "events", "events"});
  ASSERT_EQ(answers.size(), 3u) << session.Errors();
  EXPECT_EQ(answers[1], Json::parse(R"({"ok":true,"events":[]})"));
  EXPECT_EQ(answers[2], Json::parse(R"({"ok":true,"events":[]})"));
}

TEST(AnalyticsEndToEnd, MalformedKeyIsOneLogLineThatDoesNotShowItAndTheGamePlays) {
  DriverSession session;
  session.analyticsKey = "0123456789ABCDEF0123456789ABCDEF";
  const auto answers = session.Run({"frames 2", "state", "log"});
  ASSERT_EQ(answers.size(), 3u) << session.Errors();
  EXPECT_EQ(answers[1]["popups"], Json::array({"GenderPopup"}));
  int analyticsLines = 0;
  for (const auto& line : answers[2]["lines"]) {
    const std::string text = line.get<std::string>();
    EXPECT_EQ(text.find(session.analyticsKey), std::string::npos) << text;
    if (text.find("analytics") != std::string::npos) ++analyticsLines;
  }
  EXPECT_EQ(analyticsLines, 1);
  EXPECT_EQ(session.Errors().find(session.analyticsKey), std::string::npos);
}

}  // namespace
