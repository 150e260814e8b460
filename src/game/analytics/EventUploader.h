#pragma once
// Sends one channel of the outbox to its endpoint on a worker thread: the oldest events in
// batches, each batch removed only once the server accepted it, a failed batch tried again
// after a growing, jittered wait. A batch the server refused for good (a 4xx other than 429) is
// dropped. A batch the server took is never posted again by this process, even while the
// outbox cannot remove it (a full disk, a lock held elsewhere): its ids are remembered and the
// removal retried. The game never waits for it; it is woken when an event is kept.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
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
    // Runs on the worker before each attempt (the client writes events it kept in memory).
    std::function<void()> beforeAttempt;
  };
  // Refused: to be tried again later; Dropped: refused for good and removed.
  enum class Attempt { Nothing, Accepted, Refused, Dropped };

  EventUploader(std::shared_ptr<engine::Outbox> outbox, std::string channel, Options options);
  // Stops the worker, cutting a transfer in flight short.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  // Starts the worker thread.
  void Start();
  // Tells the worker that an event was kept.
  void Wake();

  // One attempt, on the caller's thread: posts the oldest batch not yet taken by the server and
  // removes it when accepted (first retrying removals that failed before).
  Attempt UploadOnce();
  // Events the server took that the outbox still holds.
  std::size_t TakenButNotRemoved() const { return notRemoved_.size(); }
  // The body of a batch: {"events":[payload, ...]}.
  static std::string BatchBody(const std::vector<engine::Outbox::Message>& batch);

 private:
  void Work();
  // The batch is done with (taken or refused for good): never posted again by this process.
  void Forget(const std::vector<engine::Outbox::Message>& batch);

  std::shared_ptr<engine::Outbox> outbox_;
  std::string channel_;
  Options options_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
  // Every id up to this one was taken or dropped by this process; ids it could not remove yet.
  std::int64_t doneUpTo_ = 0;
  std::vector<std::int64_t> notRemoved_;
  bool toldNotRemoved_ = false;
  std::vector<long> toldStatuses_;
  RetryBackoff removalBackoff_;
  std::thread worker_;
};

}  // namespace analytics
