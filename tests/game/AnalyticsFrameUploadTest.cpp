// Uploads from the frame loop, as the browser makes them: a post is started in one frame and its
// answer collected in a later one, one post in flight at a time, under the worker's rules. Every
// wait is counted in frames of the simulated clock (60 a second); the service is a script.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "game/analytics/FrameUploader.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/store/Outbox.h"

namespace {

using analytics::FrameUploader;
using analytics::HttpPoster;

constexpr const char* kEndpoint = "https://collector.example/events";

// The posts the uploader started; a test answers them when it likes.
class ScriptedService {
 public:
  struct Post {
    std::string body;
    std::optional<long> status;  // nothing: on its way
    bool givenUp = false;
  };

  FrameUploader::PostStart Starter() {
    return [this](const std::string&, const std::vector<std::string>&, const std::string& body)
               -> std::unique_ptr<HttpPoster::Pending> {
      if (refuseToStart) return nullptr;
      posts.push_back(std::make_shared<Post>(Post{body, std::nullopt}));
      return std::make_unique<Pending>(posts.back());
    };
  }
  Post& operator[](std::size_t index) { return *posts.at(index); }

  std::vector<std::shared_ptr<Post>> posts;
  bool refuseToStart = false;

 private:
  class Pending : public HttpPoster::Pending {
   public:
    explicit Pending(std::shared_ptr<Post> post) : post_(std::move(post)) {}
    ~Pending() override { post_->givenUp = !post_->status; }
    std::optional<HttpPoster::Reply> Answer() override {
      if (!post_->status) return std::nullopt;
      return HttpPoster::Reply{*post_->status};
    }

   private:
    std::shared_ptr<Post> post_;
  };
};

class FrameUploadTest : public testing::Test {
 protected:
  void Keep(std::initializer_list<const char*> names) {
    for (const char* name : names) ASSERT_TRUE(outbox->Append("app", std::string(R"({"name":")") + name + "\"}"));
  }
  // Full waits: every retry waits its whole step, 1 s doubling up to 8 s.
  std::unique_ptr<FrameUploader> Uploader(std::size_t batch = 100, const char* endpoint = kEndpoint) {
    analytics::UploadOptions options{endpoint, {}, batch,
                                     analytics::RetryBackoff(std::chrono::seconds(1), std::chrono::seconds(8), [] { return 1.0; }),
                                     {}};
    auto uploader = std::make_unique<FrameUploader>(outbox, "app", std::move(options), service.Starter());
    uploader->Start();
    return uploader;
  }
  // Runs frames until the service has count posts; the frames it took (-1: not within limit).
  int FramesUntilPosts(std::size_t count, int limit = 1000) {
    for (int frames = 0; frames <= limit; ++frames) {
      if (service.posts.size() >= count) return frames;
      world.Step();
    }
    return -1;
  }

  engine::World world{engine::World::ClockKind::Simulated};
  std::shared_ptr<engine::Outbox> outbox{std::move(engine::Outbox::Open(":memory:", 100)).value()};
  ScriptedService service;
};

TEST_F(FrameUploadTest, RetriesWaitTheirBackoffToTheFrameAndARefusalForGoodIsNotRetried) {
  Keep({"a", "b", "c"});
  auto uploader = Uploader(2);
  EXPECT_EQ(FramesUntilPosts(1), 1) << "the first frame posts";
  world.StepFrames(10);
  EXPECT_EQ(service.posts.size(), 1u) << "frames go on while the post is on its way";
  EXPECT_TRUE(uploader->InFlight());

  // 503 then 429: tried again 1 s, then 2 s, after the frame that took the answer.
  service[0].status = 503;
  EXPECT_EQ(FramesUntilPosts(2), 61);
  service[1].status = 429;
  EXPECT_EQ(FramesUntilPosts(3), 121);
  EXPECT_EQ(service[0].body, service[1].body);
  EXPECT_EQ(service[1].body, service[2].body);
  EXPECT_EQ(outbox->Count("app"), 3u) << "nothing goes before the service took it";

  // A 400 drops the batch: the next one goes in the same frame, the backoff back at its start.
  service[2].status = 400;
  engine::LogCapture log;
  world.Step();
  EXPECT_TRUE(log.Contains("status 400"));
  EXPECT_EQ(outbox->Count("app"), 1u);
  ASSERT_EQ(service.posts.size(), 4u);
  EXPECT_EQ(service[3].body, R"({"events":[{"name":"c"}]})");
  service[3].status = 0;  // no answer
  EXPECT_EQ(FramesUntilPosts(5), 61);
  service[4].status = 200;
  world.Step();
  EXPECT_EQ(outbox->Count("app"), 0u);
  world.StepFrames(600);
  EXPECT_EQ(service.posts.size(), 5u) << "an accepted batch is never posted again";
}

TEST_F(FrameUploadTest, OnePostIsInFlightAtATimeAndOnlyAKeptEventStartsOneOnceAllIsSent) {
  auto uploader = Uploader();
  world.StepFrames(30);
  EXPECT_TRUE(service.posts.empty());

  Keep({"a"});
  uploader->Wake();
  EXPECT_EQ(FramesUntilPosts(1), 1);
  Keep({"b"});
  uploader->Wake();
  world.StepFrames(5);
  EXPECT_EQ(service.posts.size(), 1u) << "the second waits for the first's answer";
  service[0].status = 204;
  world.Step();
  ASSERT_EQ(service.posts.size(), 2u);
  EXPECT_EQ(service[1].body, R"({"events":[{"name":"b"}]})");
  service[1].status = 200;
  world.StepFrames(60);
  EXPECT_EQ(service.posts.size(), 2u);

  // A wake during a retry's wait does not cut the wait short.
  Keep({"c"});
  uploader->Wake();
  world.Step();
  service[2].status = 500;
  world.Step();
  Keep({"d"});
  uploader->Wake();
  EXPECT_EQ(FramesUntilPosts(4), 60);
  EXPECT_EQ(service[3].body, R"({"events":[{"name":"c"},{"name":"d"}]})");
}

TEST_F(FrameUploadTest, AnUploaderGoneMidPostGivesItUpAndTheNextRunPostsItsEvents) {
  Keep({"a"});
  {
    auto uploader = Uploader();
    EXPECT_EQ(FramesUntilPosts(1), 1);
  }
  EXPECT_TRUE(service[0].givenUp);
  world.StepFrames(3);  // the gone uploader's frame system takes itself out
  EXPECT_EQ(outbox->Count("app"), 1u);

  auto next = Uploader();
  EXPECT_EQ(FramesUntilPosts(2), 1);
  EXPECT_EQ(service[1].body, service[0].body);
}

TEST_F(FrameUploadTest, APostThatCannotStartIsTriedAgainAsOneThatGotNoAnswer) {
  Keep({"a"});
  service.refuseToStart = true;
  auto uploader = Uploader();
  world.StepFrames(60);
  service.refuseToStart = false;
  EXPECT_EQ(FramesUntilPosts(1), 1) << "the attempt of frame 1 waits 1 s";
  EXPECT_EQ(world.GetClock().FrameCount(), 61);
}

TEST_F(FrameUploadTest, AnEndpointThatIsNotHttpsUploadsNothingAndSaysSoWithoutShowingIt) {
  Keep({"a"});
  engine::LogCapture log;
  auto uploader = Uploader(100, "http://user:secret@collector.example/events");
  world.StepFrames(120);
  EXPECT_TRUE(service.posts.empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].find("secret"), std::string::npos) << log.Lines()[0];
}

}  // namespace
