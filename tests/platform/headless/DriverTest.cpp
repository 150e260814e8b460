/*
 * Checks how a line of text is split into a command, run by the handler of that name and answered
 * as one line of JSON. A failure inside a handler becomes an answer with ok false and an error
 * text, so the same driver can go on. Tests that compare Execute's raw string also pin the order
 * of the fields, while those that go through json::parse compare only the content.
 */
#include "platform/headless/Driver.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace engine::headless {
namespace {

using nlohmann::json;

TEST(DriverCommand, SplitsNameArgumentsAndRest) {
  const DriverCommand command = DriverCommand::Parse("  screenshot \t shots/a b.png \r");
  EXPECT_EQ(command.name, "screenshot");
  EXPECT_EQ(command.args, (std::vector<std::string>{"shots/a", "b.png"}));
  EXPECT_EQ(command.rest, "shots/a b.png");
  EXPECT_EQ(DriverCommand::Parse("   ").name, "");
}

TEST(DriverCommand, NumbersAreReadStrictly) {
  // Indexes count from 0 after the name, so index 6 is 99999999999. The text 1e400 is well formed
  // but exceeds a double's range, and is refused just as nan is.
  const DriverCommand command = DriverCommand::Parse("x 12 -3 0.25 12abc nan 1e400 99999999999");
  EXPECT_EQ(command.IntArg(0, 0, 100), 12);
  EXPECT_EQ(command.IntArg(1, -10, 10), -3);
  EXPECT_DOUBLE_EQ(command.NumberArg(2, 0, 1), 0.25);
  EXPECT_THROW(command.IntArg(0, 0, 5), DriverError);   // out of range
  EXPECT_THROW(command.IntArg(2, 0, 5), DriverError);   // not whole
  EXPECT_THROW(command.IntArg(3, 0, 100), DriverError);  // trailing junk
  EXPECT_THROW(command.NumberArg(4, -1e9, 1e9), DriverError);
  EXPECT_THROW(command.NumberArg(5, -1e9, 1e9), DriverError);
  EXPECT_THROW(command.IntArg(6, 0, 1000000), DriverError);
  EXPECT_THROW(command.IntArg(9, 0, 1), DriverError);  // missing
  EXPECT_THROW(command.ExpectArgs(0, 2, "x"), DriverError);
}

class DriverTest : public testing::Test {
 protected:
  LogCapture quiet;
  Driver driver;

  json Run(std::string_view line) { return json::parse(driver.Execute(line)); }
};

TEST_F(DriverTest, BadCommandsAnswerAnErrorAndTheRunGoesOn) {
  // This handler throws a plain runtime_error, not a DriverError, and must still end as an answer.
  driver.Commands().Add("boom", [](const DriverCommand&) -> nlohmann::ordered_json {
    throw std::runtime_error("inner failure");
  });
  driver.Commands().Add("strict", [](const DriverCommand& c) {
    c.ExpectArgs(1, 1, "strict N");
    return nlohmann::ordered_json{{"n", c.IntArg(0, 0, 9)}};
  });
  for (const char* line : {"", "nosuch 1 2", "strict", "strict 10", "boom", "state extra"}) {
    const json answer = Run(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string()) << line;
  }
  EXPECT_EQ(Run("strict 7"), (json{{"ok", true}, {"n", 7}}));
  EXPECT_EQ(driver.Execute("strict 7"), R"({"ok":true,"n":7})");
  EXPECT_EQ(driver.Execute("nosuch"), R"({"ok":false,"error":"unknown command: nosuch"})");
}

TEST_F(DriverTest, InvalidUtf8NeverBreaksTheOneLineAnswer) {
  const std::string answer = driver.Execute("bad\xff\xfe name");
  EXPECT_EQ(answer.find('\n'), std::string::npos);
  EXPECT_FALSE(json::parse(answer)["ok"]);
  // A lone lead byte is not valid UTF-8, and nlohmann's dump throws on such text by default, so
  // echoed input and logged lines both have to be made valid before they are written.
  Log::Write("broken \xc3");
  EXPECT_TRUE(json::parse(driver.Execute("log"))["ok"]);
}

TEST_F(DriverTest, StateFieldsKeepTheirOrderAndCanBeReplaced) {
  int coins = 5;
  driver.State().Add("time", [] { return nlohmann::ordered_json(1.5); });
  // The lambda holds coins by reference and runs when the state is asked for, so the answer shows
  // 9, not the 5 of registration time.
  driver.State().Add("coins", [&] { return nlohmann::ordered_json(coins); });
  driver.State().Add("screen", [] { return nlohmann::ordered_json(nullptr); });
  coins = 9;
  EXPECT_EQ(driver.Execute("state"), R"({"ok":true,"time":1.5,"coins":9,"screen":null})");
  // Adding a known name replaces its function in place, so time stays ahead of coins.
  driver.State().Add("time", [] { return nlohmann::ordered_json(2.0); });
  driver.State().Remove("screen");
  EXPECT_EQ(driver.Execute("state"), R"({"ok":true,"time":2.0,"coins":9})");
}

TEST_F(DriverTest, LogAnswersTheLinesSinceTheLastLog) {
  Log::Write("first");
  Log::Write("second");
  EXPECT_EQ(Run("log")["lines"], (json{"first", "second"}));
  EXPECT_EQ(Run("log")["lines"], json::array());
  Log::Write("third");
  EXPECT_EQ(Run("log")["lines"], (json{"third"}));
}

TEST_F(DriverTest, RunAnswersEachLineOnceAndStopsAtQuit) {
  // Five lines give four answers: the blank one gets an error, quit is answered before the loop
  // ends, and the state after it is left unanswered.
  std::istringstream input("state\nnosuch\n\nquit\nstate\n");
  std::ostringstream output;
  driver.Run(input, output);
  EXPECT_EQ(output.str(),
            "{\"ok\":true}\n"
            "{\"ok\":false,\"error\":\"unknown command: nosuch\"}\n"
            "{\"ok\":false,\"error\":\"empty command\"}\n"
            "{\"ok\":true}\n");
  EXPECT_TRUE(driver.Stopped());
}

}  // namespace
}  // namespace engine::headless
