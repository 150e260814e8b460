#include "game/analytics/EventUploader.h"

#include "game/analytics/HttpPoster.h"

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
  const std::vector<engine::Outbox::Message> batch = outbox_->Peek(channel_, options_.batchSize);
  if (batch.empty()) return Attempt::Nothing;
  if (!HttpPoster::Post(options_.endpoint, options_.headers, BatchBody(batch), stopping_).Accepted()) {
    return Attempt::Refused;
  }
  std::vector<std::int64_t> ids;
  ids.reserve(batch.size());
  for (const auto& message : batch) ids.push_back(message.id);
  // Should the removal fail, the batch is sent again; each event carries its own id, so the
  // server can tell a repeat.
  (void)outbox_->Remove(ids);
  return Attempt::Accepted;
}

void EventUploader::Work() {
  while (!stopping_) {
    const Attempt attempt = UploadOnce();
    std::unique_lock lock(mutex_);
    if (attempt == Attempt::Accepted) {
      options_.backoff.Succeeded();
      continue;
    }
    if (attempt == Attempt::Refused) {
      wake_.wait_for(lock, options_.backoff.Failed(), [this] { return stopping_.load(); });
    } else {
      wake_.wait(lock, [this] { return stopping_ || woken_; });
    }
    woken_ = false;
  }
}

}  // namespace analytics
