#pragma once
// Sends one channel of the outbox from the frame loop, for a program without threads (the
// browser): a post is started and its answer collected on a later frame, one post in flight at a
// time, under the same rules as the worker's uploads (UploadRules). Nothing here waits: a frame
// only starts a post or looks whether its answer came. Waits run on the world's clock, so they
// are frame-exact on a simulated one.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/HttpPoster.h"
#include "game/analytics/UploadRules.h"
#include "platform/store/Outbox.h"

namespace analytics {

class FrameUploader : public ChannelUploader {
 public:
  using Options = UploadOptions;
  // Starts a post of body; nullptr when it cannot start (counted as no answer).
  using PostStart = std::function<std::unique_ptr<HttpPoster::Pending>(
      const std::string& url, const std::vector<std::string>& headers, const std::string& body)>;

  FrameUploader(std::shared_ptr<engine::Outbox> outbox, std::string channel, Options options,
                PostStart start = HttpPoster::Start);
  // Gives up a post in flight: its events stay in the outbox for the next run.
  ~FrameUploader() override;
  FrameUploader(const FrameUploader&) = delete;
  FrameUploader& operator=(const FrameUploader&) = delete;

  // Judges the endpoint and from then on uploads in every frame of the current world.
  void Start() override;
  void Wake() override { woken_ = true; }
  // One frame's turn at time now (seconds): collects an answer that came, then starts the next
  // post when one is due.
  void Pump(double now);

  bool InFlight() const { return inFlight_ != nullptr; }
  std::size_t TakenButNotRemoved() const override { return rules_.TakenButNotRemoved(); }

 private:
  void Schedule(double now, const UploadRules::Pause& pause);
  bool Due(double now) const;

  Options options_;
  UploadRules rules_;
  PostStart start_;
  std::unique_ptr<HttpPoster::Pending> inFlight_;
  UploadRules::Batch batch_;  // what inFlight_ carries
  double dueAt_ = 0.0;
  bool untilWoken_ = false;
  bool woken_ = false;
  // The world's frame system, alive while this uploader is: the system only holds it weakly.
  std::shared_ptr<FrameUploader*> self_;
};

}  // namespace analytics
