/*
 * Cuts a channel's outbox into batches and turns each answer into a pause. Next peeks a batch,
 * Answered judges the reply to it, and After picks the wait. Forget and Next share doneUpTo_ and
 * notRemoved_, which keep finished events from being read again while they still sit in the
 * outbox.
 */
#include "game/analytics/UploadRules.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace analytics {

UploadRules::UploadRules(std::shared_ptr<engine::Outbox> outbox, std::string channel, std::size_t batchSize,
                         RetryBackoff backoff)
    : outbox_(std::move(outbox)), channel_(std::move(channel)), batchSize_(batchSize), backoff_(std::move(backoff)) {}

std::string UploadRules::Body(const Batch& batch) {
  // The payloads are JSON already: they are joined as they stand.
  std::string body = "{\"events\":[";
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (i > 0) body += ',';
    body += batch[i].payload;
  }
  return body + "]}";
}

UploadRules::Batch UploadRules::Next() {
  // The ids go in one call; if it fails, the list stays whole for the following Next.
  if (!notRemoved_.empty() && outbox_->Remove(notRemoved_)) {
    notRemoved_.clear();
    toldNotRemoved_ = false;
  }
  return outbox_->PeekAfter(channel_, doneUpTo_, batchSize_);
}

UploadRules::Attempt UploadRules::Answered(const Batch& batch, const HttpPoster::Reply& reply) {
  if (batch.empty()) return Attempt::Nothing;
  if (reply.Accepted()) {
    Forget(batch);
    return Attempt::Accepted;
  }
  // Neither doneUpTo_ nor the outbox changes here, so after a 503 Next starts from the same oldest
  // event.
  if (reply.Retryable()) return Attempt::Refused;
  if (std::find(toldStatuses_.begin(), toldStatuses_.end(), reply.status) == toldStatuses_.end()) {
    toldStatuses_.push_back(reply.status);
    engine::Log::Write("Analytics " + channel_ + ": the server refused a batch of " + std::to_string(batch.size()) +
                       " events with status " + std::to_string(reply.status) + "; such batches are dropped");
  }
  Forget(batch);
  return Attempt::Dropped;
}

UploadRules::Pause UploadRules::After(Attempt attempt) {
  switch (attempt) {
    case Attempt::Accepted:
    case Attempt::Dropped:
      // A dropped batch resets the step too: the service did answer, and the next batch may pass.
      backoff_.Succeeded();
      return {};
    case Attempt::Refused:
      return {Pause::Kind::For, backoff_.Failed()};
    case Attempt::Nothing:
      break;
  }
  // Nothing to send: a removal that failed is retried on its own backoff, else the next event wakes.
  if (!notRemoved_.empty()) return {Pause::Kind::For, removalBackoff_.Failed()};
  // Nothing is left to remove, so a later failure starts from the first delay again.
  removalBackoff_.Succeeded();
  return {Pause::Kind::UntilWoken, {}};
}

void UploadRules::Forget(const Batch& batch) {
  std::vector<std::int64_t> ids;
  ids.reserve(batch.size());
  for (const auto& message : batch) ids.push_back(message.id);
  // Taking the last id relies on a batch that is not empty, which Answered checks, and on ids that
  // ascend.
  doneUpTo_ = std::max(doneUpTo_, ids.back());
  if (outbox_->Remove(ids)) return;
  notRemoved_.insert(notRemoved_.end(), ids.begin(), ids.end());
  if (!toldNotRemoved_) {
    toldNotRemoved_ = true;
    engine::Log::Write("Analytics " + channel_ + ": cannot remove events the server has taken from the outbox (" +
                       outbox_->LastError() + "); they are not sent again, and their removal is retried");
  }
}

}  // namespace analytics
