#pragma once
// Sends one channel of the outbox to its endpoint on a worker thread, under the rules of
// UploadRules: each post blocks the worker, never the game. It is woken when an event is kept.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "game/analytics/UploadRules.h"
#include "platform/store/Outbox.h"

namespace analytics {

class EventUploader : public ChannelUploader {
 public:
  using Options = UploadOptions;
  using Attempt = UploadRules::Attempt;

  EventUploader(std::shared_ptr<engine::Outbox> outbox, std::string channel, Options options);
  // Stops the worker, cutting a transfer in flight short.
  ~EventUploader() override;
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  // Starts the worker thread.
  void Start() override;
  // Tells the worker that an event was kept.
  void Wake() override;

  // One attempt, on the caller's thread: posts the oldest batch not yet taken by the server and
  // removes it when accepted (first retrying removals that failed before).
  Attempt UploadOnce();
  std::size_t TakenButNotRemoved() const override { return rules_.TakenButNotRemoved(); }

 private:
  void Work();

  Options options_;
  UploadRules rules_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
  std::thread worker_;
};

}  // namespace analytics
