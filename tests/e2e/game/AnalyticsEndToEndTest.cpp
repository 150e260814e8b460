// The built game's analytics under the driver: the events command, and a bad key that turns the
// product client off in one line without showing it while the game plays on.
#include <gtest/gtest.h>

#include "DriverSession.h"
#include "platform/store/Outbox.h"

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

TEST(AnalyticsEndToEnd, QuittingEndsTheProgramWithTheQuitEventKept) {
  DriverSession session;
  session.Store("Player", R"({"Coins":5,"gender":"male","age":"belowEighteen"})");
  // The program ends, with exit code 0, on the last tap: its answer is the last line (which the
  // session drops as the answer to its own quit) and no further command is read.
  const auto answers = session.Run({"frames 2", "events", "tap QuitButton", "advance 1", "tap QuitYesButton", "state"});
  ASSERT_EQ(answers.size(), 4u) << session.Errors();

  auto outbox = engine::Outbox::Open(session.StoreFile().string(), 100);
  ASSERT_TRUE(outbox.ok());
  const auto kept = outbox.value()->Peek("app", 10);
  ASSERT_EQ(kept.size(), 1u);
  const Json event = Json::parse(kept[0].payload);
  EXPECT_EQ(event["name"], "add_to_cart");
  EXPECT_EQ(event["properties"], Json::parse(R"([["Quit","Hello"]])"));
  EXPECT_EQ(outbox.value()->Count("product"), 0u) << "quitting reports to the app service only";
}

}  // namespace
