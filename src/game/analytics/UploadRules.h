#pragma once
// What an uploader of one outbox channel sends next and what the service's answer means, whatever
// carries the post (a worker blocking on libcurl, a page's fetch answered on a later frame): the
// oldest events in batches; a batch the service accepted is removed, and never posted again by
// this process even while the outbox cannot remove it (a full disk, a lock held elsewhere: its ids
// are remembered and the removal retried); a batch refused for good (a 4xx other than 429) is
// dropped with one log line per status; only no answer, 429 and 5xx are tried again, after a
// growing, jittered wait.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/HttpPoster.h"
#include "game/analytics/RetryBackoff.h"
#include "platform/store/Outbox.h"

namespace analytics {

// How an uploader reaches its service; the same for both kinds of uploader.
struct UploadOptions {
  std::string endpoint;
  std::vector<std::string> headers;  // may hold the key: never logged
  std::size_t batchSize = 100;
  RetryBackoff backoff;
  // Runs before each attempt (the client writes events it kept in memory).
  std::function<void()> beforeAttempt;
};

class UploadRules {
 public:
  using Batch = std::vector<engine::Outbox::Message>;
  // Refused: to be tried again later; Dropped: refused for good and removed.
  enum class Attempt { Nothing, Accepted, Refused, Dropped };
  // What comes after an attempt: the next one at once, one after a wait, or one once an event
  // is kept.
  struct Pause {
    enum class Kind { None, For, UntilWoken };
    Kind kind = Kind::None;
    RetryBackoff::Duration wait{};
  };

  UploadRules(std::shared_ptr<engine::Outbox> outbox, std::string channel, std::size_t batchSize,
              RetryBackoff backoff);

  // The oldest batch not yet taken by the service (first retrying removals that failed before);
  // empty when nothing waits.
  Batch Next();
  // What the answer to batch means; the batch is done with unless it is to be tried again.
  Attempt Answered(const Batch& batch, const HttpPoster::Reply& reply);
  // The pause after attempt, by the backoff of its kind.
  Pause After(Attempt attempt);

  // Events the service took that the outbox still holds.
  std::size_t TakenButNotRemoved() const { return notRemoved_.size(); }
  const std::string& Channel() const { return channel_; }
  // The body of a batch: {"events":[payload, ...]}.
  static std::string Body(const Batch& batch);

 private:
  // The batch is done with (taken or refused for good): never posted again by this process.
  void Forget(const Batch& batch);

  std::shared_ptr<engine::Outbox> outbox_;
  std::string channel_;
  std::size_t batchSize_;
  RetryBackoff backoff_;
  RetryBackoff removalBackoff_;
  // Every id up to this one was taken or dropped by this process; ids it could not remove yet.
  std::int64_t doneUpTo_ = 0;
  std::vector<std::int64_t> notRemoved_;
  bool toldNotRemoved_ = false;
  std::vector<long> toldStatuses_;
};

// An uploader of one channel as its client sees it: started once, woken when an event is kept.
class ChannelUploader {
 public:
  virtual ~ChannelUploader() = default;
  virtual void Start() = 0;
  virtual void Wake() = 0;
  // Events the service took that the outbox still holds.
  virtual std::size_t TakenButNotRemoved() const = 0;
};

}  // namespace analytics
