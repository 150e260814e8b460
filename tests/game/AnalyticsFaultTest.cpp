// Analytics under faults: a server that refuses, answers 429 or 5xx or resets; an outbox whose
// file another process has locked, so that a taken batch cannot be removed or an event not be
// written. Nothing is lost, nothing is posted twice by this process, and the frame never waits
// for the lock longer than for a store write.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "LocalHttpServer.h"
#include "game/analytics/AnalyticsClient.h"
#include "game/analytics/EventUploader.h"
#include "game/analytics/RetryBackoff.h"
#include "platform/base/Log.h"
#include "platform/store/Outbox.h"
#include "support/OtherConnection.h"
#include "support/ScratchDirectory.h"

namespace {

using analytics::AnalyticsClient;
using analytics::EventUploader;
using analytics::Service;
using Attempt = EventUploader::Attempt;

std::shared_ptr<engine::Outbox> OpenOutbox(const std::string& location) {
  auto opened = engine::Outbox::Open(location, AnalyticsClient::OutboxCapacity);
  if (!opened.ok()) throw std::runtime_error(opened.error().ToString());
  return std::shared_ptr<engine::Outbox>(std::move(opened).value());
}


class AnalyticsFaultTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder.Path() / "store.sqlite"; }
  EventUploader::Options To(const LocalHttpServer& server, std::size_t batch = 100) {
    return {server.Url(), {}, batch, {}, {}};
  }

  testsupport::ScratchDirectory folder{"glossring-analytics-faults"};
};

TEST_F(AnalyticsFaultTest, ABatchTheServerTookIsNeverPostedAgainWhileTheOutboxCannotRemoveIt) {
  LocalHttpServer server({200});
  auto outbox = OpenOutbox(File().string());
  AnalyticsClient client(Service::App, outbox, "");
  for (const char* name : {"a", "b", "c", "d"}) client.LogEvent(name);
  EventUploader uploader(outbox, "app", To(server));

  testsupport::OtherConnection other(File());
  ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
  engine::LogCapture log;
  EXPECT_EQ(uploader.UploadOnce(), Attempt::Accepted);
  for (int again = 0; again < 50; ++again) EXPECT_EQ(uploader.UploadOnce(), Attempt::Nothing);
  EXPECT_EQ(server.Requests().size(), 1u) << "the same four events are not posted again";
  EXPECT_EQ(uploader.TakenButNotRemoved(), 4u);
  ASSERT_EQ(log.Lines().size(), 1u) << "said once";
  EXPECT_NE(log.Lines()[0].find("not sent again"), std::string::npos) << log.Lines()[0];

  ASSERT_TRUE(other.Run("COMMIT"));
  EXPECT_EQ(uploader.UploadOnce(), Attempt::Nothing);
  EXPECT_EQ(uploader.TakenButNotRemoved(), 0u) << "the removal is retried";
  EXPECT_EQ(outbox->Count("app"), 0u);
  client.LogEvent("e");
  EXPECT_EQ(uploader.UploadOnce(), Attempt::Accepted);
  ASSERT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(server.Requests()[1].body.find("\"a\""), std::string::npos);
}

TEST_F(AnalyticsFaultTest, OnlyNoAnswerA429OrA5xxIsRetriedAnotherRefusalDropsTheBatchWithOneLogLine) {
  struct Case {
    int status;
    Attempt attempt;
    std::size_t left;  // of three events, in batches of two
  };
  const std::vector<Case> cases{{200, Attempt::Accepted, 1},         {400, Attempt::Dropped, 1},
                                {404, Attempt::Dropped, 1},          {429, Attempt::Refused, 3},
                                {500, Attempt::Refused, 3},          {503, Attempt::Refused, 3},
                                {LocalHttpServer::kReset, Attempt::Refused, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    LocalHttpServer server({c.status});
    auto outbox = OpenOutbox(":memory:");
    AnalyticsClient client(Service::App, outbox, "");
    for (const char* name : {"a", "b", "c"}) client.LogEvent(name);
    EventUploader uploader(outbox, "app", To(server, 2));
    engine::LogCapture log;
    EXPECT_EQ(uploader.UploadOnce(), c.attempt);
    EXPECT_EQ(outbox->Count("app"), c.left);
    if (c.attempt == Attempt::Dropped) {
      EXPECT_EQ(uploader.UploadOnce(), Attempt::Dropped) << "the next batch is refused too";
      EXPECT_EQ(log.Lines().size(), 1u) << "one line for the status";
      EXPECT_NE(log.Lines()[0].find(std::to_string(c.status)), std::string::npos);
    }
  }
}

TEST(RetryBackoffTest, WaitsAreDrawnBetweenNoneAndAStepThatDoublesUpToItsCeiling) {
  double fraction = 0.5;
  analytics::RetryBackoff fixed(std::chrono::seconds(1), std::chrono::seconds(5), [&] { return fraction; });
  EXPECT_EQ(fixed.Failed().count(), 500);
  EXPECT_EQ(fixed.Failed().count(), 1000);
  fraction = 1.0;
  EXPECT_EQ(fixed.Failed().count(), 4000);
  EXPECT_EQ(fixed.Failed().count(), 5000);
  EXPECT_EQ(fixed.Failed().count(), 5000) << "the ceiling holds";
  fraction = 0.0;
  EXPECT_EQ(fixed.Failed().count(), 0);
  fixed.Succeeded();
  EXPECT_EQ(fixed.Step().count(), 1000);

  analytics::RetryBackoff own(std::chrono::seconds(8), std::chrono::seconds(8));
  std::set<long long> waits;
  for (int i = 0; i < 50; ++i) {
    const long long wait = own.Failed().count();
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, 8000);
    waits.insert(wait);
  }
  EXPECT_GT(waits.size(), 10u) << "devices failing together spread out";
}

TEST_F(AnalyticsFaultTest, EventsWaitInMemoryWhileTheStoreIsLockedAndNoEventWaitsForTheLock) {
  auto outbox = OpenOutbox(File().string());
  testsupport::OtherConnection other(File());
  ASSERT_TRUE(other.Run("BEGIN EXCLUSIVE"));
  engine::LogCapture log;
  {
    AnalyticsClient client(Service::App, outbox, "");
    for (const char* name : {"first", "second", "third"}) {
      const auto started = std::chrono::steady_clock::now();
      client.LogEvent(name);
      // The lock's own wait is a few milliseconds; a generous bound, far below the 2 s it was.
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200)) << name;
    }
    EXPECT_EQ(client.Waiting(), 3u);
    EXPECT_EQ(log.Lines().size(), 1u) << "said once for the spell";
    ASSERT_TRUE(other.Run("COMMIT"));
    client.LogEvent("fourth");
    EXPECT_EQ(client.Waiting(), 0u);
  }
  const auto kept = outbox->Peek("app", 10);
  ASSERT_EQ(kept.size(), 4u) << "nothing lost";
  EXPECT_NE(kept[0].payload.find("\"first\""), std::string::npos) << "in the order they came";
  EXPECT_NE(kept[3].payload.find("\"fourth\""), std::string::npos);
}

TEST_F(AnalyticsFaultTest, TheOutboxKeepsTheWriteAheadLogToTheStoresLimit) {
  auto outbox = OpenOutbox(File().string());
  std::uintmax_t largest = 0;
  for (int i = 0; i < 300; ++i) {
    ASSERT_TRUE(outbox->Append("app", std::string(8000, static_cast<char>('a' + i % 26))));
    std::error_code error;
    largest = std::max(largest, std::filesystem::file_size(File().string() + "-wal", error));
  }
  EXPECT_LE(largest, 512u * 1024) << "the log grew to " << largest << " bytes";
}

// The upload runs on its own thread: a server that takes its time holds up no frame, and a game
// that ends meanwhile cuts the transfer short and keeps the events for the next run.
TEST_F(AnalyticsFaultTest, ASlowServerHoldsUpNoFrameAndEndingTheGameKeepsTheEventsInFlight) {
  LocalHttpServer server({LocalHttpServer::kSlow});
  auto outbox = OpenOutbox(File().string());
  {
    AnalyticsClient client(Service::App, outbox, server.Url());
    client.LogEvent("first");
    ASSERT_EQ(server.WaitForRequests(1).size(), 1u) << "the upload is in flight";
    const auto started = std::chrono::steady_clock::now();
    client.LogEvent("second");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
  }
  EXPECT_EQ(outbox->Count("app"), 2u) << "nothing the server did not take is removed";
}

}  // namespace
