#pragma once
// Sends one channel of the outbox to its endpoint on a worker thread: the oldest events in
// batches, each batch removed only once the server accepted it, a failed batch tried again
// after a growing wait. The game never waits for it; it is woken when an event is kept.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/analytics/RetryBackoff.h"
#include "platform/store/Outbox.h"

namespace analytics {

class EventUploader {
 public:
  struct Options {
    std::string endpoint;
    std::vector<std::string> headers;  // may hold the key: never logged
    std::size_t batchSize = 100;
    RetryBackoff backoff;
  };
  enum class Attempt { Nothing, Accepted, Refused };

  EventUploader(std::shared_ptr<engine::Outbox> outbox, std::string channel, Options options);
  // Stops the worker, cutting a transfer in flight short.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  // Starts the worker thread.
  void Start();
  // Tells the worker that an event was kept.
  void Wake();

  // One attempt, on the caller's thread: posts the oldest batch and removes it when accepted.
  Attempt UploadOnce();
  // The body of a batch: {"events":[payload, ...]}.
  static std::string BatchBody(const std::vector<engine::Outbox::Message>& batch);

 private:
  void Work();

  std::shared_ptr<engine::Outbox> outbox_;
  std::string channel_;
  Options options_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
  std::thread worker_;
};

}  // namespace analytics
