/*
 * Checks that LogCapture sees the lines written during its own lifetime, and that Take hands them
 * over and leaves it empty.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

TEST(LogCapture, RecordsLinesOnlyWhileAlive) {
  engine::Log::Write("before");
  std::vector<std::string> taken;
  {
    engine::LogCapture capture;
    engine::Log::Write("LevelManager instance has beed already set");
    EXPECT_TRUE(capture.Contains("already set"));
    taken = capture.Take();
    EXPECT_TRUE(capture.Lines().empty());
  }
  engine::Log::Write("after");
  EXPECT_EQ(taken, std::vector<std::string>{"LevelManager instance has beed already set"});
}
