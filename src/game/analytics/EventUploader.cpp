/*
 * Runs one outbox channel's uploads on a worker thread that alternates between an attempt and the
 * pause UploadRules asks for. Wake and the destructor reach the worker through flags set under the
 * mutex, so a notification cannot fall between its test and its sleep.
 */
#include "game/analytics/EventUploader.h"

#include <system_error>

#include "game/analytics/HttpPoster.h"
#include "platform/base/Log.h"

namespace analytics {

EventUploader::EventUploader(std::shared_ptr<engine::Outbox> outbox, std::string channel, Options options)
    : options_(std::move(options)),
      rules_(std::move(outbox), std::move(channel), options_.batchSize, options_.backoff) {}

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

EventUploader::Attempt EventUploader::UploadOnce() {
  if (options_.beforeAttempt) options_.beforeAttempt();
  // Read after beforeAttempt, so events that the hook adds to the outbox can go out in this batch.
  const UploadRules::Batch batch = rules_.Next();
  if (batch.empty()) return Attempt::Nothing;
  return rules_.Answered(batch, HttpPoster::Post(options_.endpoint, options_.headers, UploadRules::Body(batch), stopping_));
}

void EventUploader::Work() {
  if (!HttpPoster::IsAllowedEndpoint(options_.endpoint)) {
    // The address may carry credentials of its own: it is not repeated here.
    engine::Log::Write("Analytics " + rules_.Channel() + " uploads off: the endpoint must be an https address");
    return;
  }
  while (!stopping_) {
    const UploadRules::Pause pause = rules_.After(UploadOnce());
    std::unique_lock lock(mutex_);
    switch (pause.kind) {
      case UploadRules::Pause::Kind::None:
        continue;
      case UploadRules::Pause::Kind::For:
        // Only stopping ends this wait early; a newly kept event does not shorten it.
        wake_.wait_for(lock, pause.wait, [this] { return stopping_.load(); });
        break;
      case UploadRules::Pause::Kind::UntilWoken:
        // An event kept since the batch was read has already set woken_, so the wait returns at
        // once instead of sleeping past it.
        wake_.wait(lock, [this] { return stopping_ || woken_; });
        break;
    }
    woken_ = false;
  }
}

}  // namespace analytics
