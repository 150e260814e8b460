// The way from a reported event to the server: kept in the outbox first, uploaded in batches
// against a local server, retried after a refusal, removed once accepted and never sent again,
// kept through a crash; the key travels only with the upload.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AnalyticsTestSetup.h"
#include "GameTestScene.h"
#include "LocalHttpServer.h"
#include "game/analytics/AmplitudeManager.h"
#include "game/analytics/AnalyticsClient.h"
#include "game/analytics/EventUploader.h"
#include "game/analytics/FireBaseInit.h"
#include "game/analytics/HttpPoster.h"
#include "platform/store/Outbox.h"

namespace {

using analytics::AnalyticsClient;
using analytics::EventUploader;
using analytics::Service;

// Shared ownership lets a client and an uploader work on the same outbox. A failed open throws,
// which ends the calling test as a failure.
std::shared_ptr<engine::Outbox> OpenOutbox(const std::string& location) {
  auto opened = engine::Outbox::Open(location, AnalyticsClient::OutboxCapacity);
  if (!opened.ok()) throw std::runtime_error(opened.error().ToString());
  return std::shared_ptr<engine::Outbox>(std::move(opened).value());
}

// A file that does not exist gives an empty string, so a search in it finds nothing. Binary mode
// keeps the bytes as stored.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Polls until done() or about five seconds have passed; for work on another thread.
template <class Done>
bool Eventually(Done done) {
  // 500 rounds of 10 milliseconds make the five seconds. The check after the loop catches work
  // that finished during the last sleep.
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(AnalyticsUpload, RefusedBatchIsSentAgainAndAnAcceptedOneNeverAgain) {
  LocalHttpServer server({500, 200});
  auto outbox = OpenOutbox(":memory:");
  AnalyticsClient client(Service::App, outbox, "");
  for (const char* name : {"first", "second", "third"}) client.LogEvent(name);

  EventUploader uploader(outbox, "app", {server.Url(), {}, 2, {}, {}});
  EXPECT_EQ(uploader.UploadOnce(), EventUploader::Attempt::Refused);
  EXPECT_EQ(outbox->Count("app"), 3u) << "nothing goes before the server accepted it";
  EXPECT_EQ(uploader.UploadOnce(), EventUploader::Attempt::Accepted);
  EXPECT_EQ(outbox->Count("app"), 1u);
  EXPECT_EQ(uploader.UploadOnce(), EventUploader::Attempt::Accepted);
  EXPECT_EQ(uploader.UploadOnce(), EventUploader::Attempt::Nothing);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].body, requests[1].body) << "the refused batch again, ids and all";
  const auto batch = nlohmann::json::parse(requests[1].body)["events"];
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0]["name"], "first");
  EXPECT_EQ(batch[1]["name"], "second");
  EXPECT_EQ(batch[0]["insert_id"].get<std::string>().size(), 32u);
  EXPECT_EQ(Occurrences(requests[2].body, "\"name\""), 1u);
  EXPECT_NE(requests[2].body.find("third"), std::string::npos);
}

TEST(AnalyticsUpload, OutboxKeepsOnlyTheNewestEventsWithoutAnEndpoint) {
  auto outbox = OpenOutbox(":memory:");
  AnalyticsClient client(Service::App, outbox, "");
  // Five events more than fit: e0 to e4 are pushed out and e5 becomes the oldest.
  for (std::size_t i = 0; i < AnalyticsClient::OutboxCapacity + 5; ++i) client.LogEvent("e" + std::to_string(i));
  EXPECT_EQ(outbox->Count("app"), AnalyticsClient::OutboxCapacity);
  const auto oldest = outbox->Peek("app", 1);
  ASSERT_EQ(oldest.size(), 1u);
  // The quotes belong to the search, so that e50 or e51 cannot pass for e5.
  EXPECT_NE(oldest[0].payload.find("\"e5\""), std::string::npos);
}

TEST(AnalyticsUpload, ProductEventsUploadFromTheWorkerWithTheKeyWhichNoLogOrStoreHolds) {
  LocalHttpServer server({200});
  testsupport::ScratchDirectory folder("glossring-upload");
  const auto storeFile = folder.Path() / "store.sqlite";
  AnalyticsTestSetup setup(kTestKey, server.Url());
  // Created before the scene, so that start-up lines are searched for the key as well.
  engine::LogCapture log;
  {
    // The inner scope ends the scene and closes the store before the log and the files are
    // examined.
    GameTestScene scene;
    auto store = std::move(engine::KeyValueStore::Open(storeFile)).value();
    // Replaces the scene's in-memory store with one on disk before the analytics component exists,
    // so its events land in a file that can be searched.
    engine::KeyValueStore::SetCurrent(store.get());
    scene.world.CreateObject("AmplitudeManager")->AddComponent<AmplitudeManager>();
    scene.Start();
    scene.game->SendAmplitudeEvent(analytics::Event::Play);

    const auto requests = server.WaitForRequests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].head.find(std::string("X-Api-Key: ") + kTestKey), std::string::npos);
    EXPECT_NE(requests[0].body.find(R"("name":"Play")"), std::string::npos);
    EXPECT_EQ(requests[0].body.find(kTestKey), std::string::npos);
    // The server sees the request before the client has handled the answer, so the removal has to
    // be waited for. The count goes through a second connection to the same file.
    EXPECT_TRUE(Eventually([&] { return AmplitudeManager::Client()->Uploader() != nullptr &&
                                        OpenOutbox(storeFile.string())->Count("product") == 0; }));
    // The store was declared after the scene and is destroyed first; clearing the pointer keeps
    // the scene from reaching a dead store while it comes down.
    engine::KeyValueStore::SetCurrent(nullptr);
  }
  EXPECT_TRUE(log.Contains("Analytics product event: Play"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kTestKey), std::string::npos) << line;
  // SQLite may hold recent writes in the -wal file, so the main file alone would not be enough.
  for (const char* file : {"store.sqlite", "store.sqlite-wal"}) {
    EXPECT_EQ(FileBytes(folder.Path() / file).find(kTestKey), std::string::npos) << file;
  }
}

TEST(AnalyticsUpload, EventsKeptBeforeAKillAreUploadedByTheNextRun) {
  testsupport::ScratchDirectory folder("glossring-outbox-crash");
  const std::string storeFile = (folder.Path() / "store.sqlite").string();
  int ack[2];
  ASSERT_EQ(pipe(ack), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ack[0]);
    engine::Log::SetStderrEnabled(false);
    auto outbox = engine::Outbox::Open(storeFile, AnalyticsClient::OutboxCapacity);
    if (!outbox.ok()) _exit(2);
    AnalyticsClient client(Service::App, std::shared_ptr<engine::Outbox>(std::move(outbox).value()), "");
    client.LogEvent("add_to_cart");
    const char done = 1;
    if (write(ack[1], &done, 1) != 1) _exit(3);
    pause();  // killed here: written, never uploaded
    _exit(0);
  }
  close(ack[1]);
  char done = 0;
  ASSERT_EQ(read(ack[0], &done, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ack[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto outbox = OpenOutbox(storeFile);
  ASSERT_EQ(outbox->Count("app"), 1u);
  LocalHttpServer server({200});
  EventUploader uploader(outbox, "app", {server.Url(), {}, 100, {}, {}});
  EXPECT_EQ(uploader.UploadOnce(), EventUploader::Attempt::Accepted);
  EXPECT_EQ(outbox->Count("app"), 0u);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_NE(server.Requests()[0].body.find("add_to_cart"), std::string::npos);
}

TEST(AnalyticsUpload, OnlyHttpsOrTheLoopbackIsAnEndpoint) {
  const std::vector<std::pair<std::string, bool>> table{
      {"https://analytics.example/batch", true},  {"http://127.0.0.1:8080/events", true},
      {"http://localhost/x", true},               {"http://[::1]:9/", true},
      {"http://analytics.example/batch", false},  {"http://127.0.0.1.example/", false},
      {"http://localhost@evil.example/", false},  {"ftp://analytics.example/", false},
      {"https://", false},                        {"", false},
      // As libcurl reads them: the host after the user info, the whole address or nothing.
      {"http://127.0.0.1:80@127.0.0.2/p", false},  {"http://127.0.0.1:80@other-host/p", false},
      {"https://user:secret@analytics.example/", false}, {"http://[::1]:80@other-host/", false},
      {"HTTP://LOCALHOST:9/x", true},              {"http://127.0.0.1%2f@evil/", false},
      {std::string("https://analytics.example\0/", 27), false}, {"analytics.example/batch", false},
  };
  for (const auto& [url, allowed] : table) EXPECT_EQ(analytics::HttpPoster::IsAllowedEndpoint(url), allowed) << url;
}

}  // namespace
