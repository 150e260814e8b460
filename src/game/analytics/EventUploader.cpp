#include "game/analytics/EventUploader.h"

#include <algorithm>

#include "game/analytics/HttpPoster.h"
#include "platform/base/Log.h"

#include <system_error>

namespace analytics {

EventUploader::EventUploader(std::shared_ptr<engine::Outbox> outbox, std::string channel, Options options)
    : outbox_(std::move(outbox)), channel_(std::move(channel)), options_(std::move(options)) {}

EventUploader::~EventUploader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void EventUploader::Start() {
  if (worker_.joinable()) return;
  try {
    worker_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    // No thread can start here: the events wait in the outbox.
  }
}

void EventUploader::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_one();
}

std::string EventUploader::BatchBody(const std::vector<engine::Outbox::Message>& batch) {
  // The payloads are JSON already: they are joined as they stand.
  std::string body = "{\"events\":[";
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (i > 0) body += ',';
    body += batch[i].payload;
  }
  return body + "]}";
}

EventUploader::Attempt EventUploader::UploadOnce() {
  if (options_.beforeAttempt) options_.beforeAttempt();
  if (!notRemoved_.empty() && outbox_->Remove(notRemoved_)) {
    notRemoved_.clear();
    toldNotRemoved_ = false;
  }
  const std::vector<engine::Outbox::Message> batch = outbox_->PeekAfter(channel_, doneUpTo_, options_.batchSize);
  if (batch.empty()) return Attempt::Nothing;
  const HttpPoster::Reply reply = HttpPoster::Post(options_.endpoint, options_.headers, BatchBody(batch), stopping_);
  if (reply.Accepted()) {
    Forget(batch);
    return Attempt::Accepted;
  }
  if (reply.Retryable()) return Attempt::Refused;
  if (std::find(toldStatuses_.begin(), toldStatuses_.end(), reply.status) == toldStatuses_.end()) {
    toldStatuses_.push_back(reply.status);
    engine::Log::Write("Analytics " + channel_ + ": the server refused a batch of " + std::to_string(batch.size()) +
                       " events with status " + std::to_string(reply.status) + "; such batches are dropped");
  }
  Forget(batch);
  return Attempt::Dropped;
}

void EventUploader::Forget(const std::vector<engine::Outbox::Message>& batch) {
  std::vector<std::int64_t> ids;
  ids.reserve(batch.size());
  for (const auto& message : batch) ids.push_back(message.id);
  doneUpTo_ = std::max(doneUpTo_, ids.back());
  if (outbox_->Remove(ids)) return;
  notRemoved_.insert(notRemoved_.end(), ids.begin(), ids.end());
  if (!toldNotRemoved_) {
    toldNotRemoved_ = true;
    engine::Log::Write("Analytics " + channel_ + ": cannot remove events the server has taken from the outbox (" +
                       outbox_->LastError() + "); they are not sent again, and their removal is retried");
  }
}

void EventUploader::Work() {
  if (!HttpPoster::IsAllowedEndpoint(options_.endpoint)) {
    // The address may carry credentials of its own: it is not repeated here.
    engine::Log::Write("Analytics " + channel_ + " uploads off: the endpoint must be an https address");
    return;
  }
  while (!stopping_) {
    const Attempt attempt = UploadOnce();
    std::unique_lock lock(mutex_);
    if (attempt == Attempt::Accepted || attempt == Attempt::Dropped) {
      options_.backoff.Succeeded();
      continue;
    }
    if (attempt == Attempt::Refused) {
      wake_.wait_for(lock, options_.backoff.Failed(), [this] { return stopping_.load(); });
    } else if (!notRemoved_.empty()) {
      wake_.wait_for(lock, removalBackoff_.Failed(), [this] { return stopping_.load(); });
    } else {
      removalBackoff_.Succeeded();
      wake_.wait(lock, [this] { return stopping_ || woken_; });
    }
    woken_ = false;
  }
}

}  // namespace analytics
