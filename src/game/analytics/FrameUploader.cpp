#include "game/analytics/FrameUploader.h"

#include <chrono>

#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace analytics {

FrameUploader::FrameUploader(std::shared_ptr<engine::Outbox> outbox, std::string channel, Options options,
                             PostStart start)
    : options_(std::move(options)),
      rules_(std::move(outbox), std::move(channel), options_.batchSize, options_.backoff),
      start_(std::move(start)) {}

FrameUploader::~FrameUploader() = default;

void FrameUploader::Start() {
  if (self_) return;
  if (!HttpPoster::IsAllowedEndpoint(options_.endpoint)) {
    // The address may carry credentials of its own: it is not repeated here.
    engine::Log::Write("Analytics " + rules_.Channel() + " uploads off: the endpoint must be an https address");
    return;
  }
  self_ = std::make_shared<FrameUploader*>(this);
  if (!engine::World::HasCurrent()) return;
  engine::World& world = engine::World::Current();
  // The system outlives this uploader in a world that goes on: it then takes itself out.
  auto id = std::make_shared<int>(0);
  *id = world.AddSystem([&world, id, weak = std::weak_ptr<FrameUploader*>(self_)] {
    if (const auto self = weak.lock()) {
      (*self)->Pump(world.GetClock().Time());
    } else {
      world.RemoveSystem(*id);
    }
  });
}

void FrameUploader::Pump(double now) {
  if (inFlight_) {
    const std::optional<HttpPoster::Reply> reply = inFlight_->Answer();
    if (!reply) return;
    inFlight_.reset();
    Schedule(now, rules_.After(rules_.Answered(batch_, *reply)));
    batch_.clear();
  }
  if (!Due(now)) return;
  if (options_.beforeAttempt) options_.beforeAttempt();
  batch_ = rules_.Next();
  if (batch_.empty()) {
    Schedule(now, rules_.After(UploadRules::Attempt::Nothing));
    return;
  }
  inFlight_ = start_(options_.endpoint, options_.headers, UploadRules::Body(batch_));
  if (!inFlight_) {
    // Not even started: as a post that got no answer.
    Schedule(now, rules_.After(rules_.Answered(batch_, HttpPoster::Reply{})));
    batch_.clear();
  }
}

void FrameUploader::Schedule(double now, const UploadRules::Pause& pause) {
  untilWoken_ = pause.kind == UploadRules::Pause::Kind::UntilWoken;
  // Events kept before this moment are in the batch just looked at: only a later one wakes.
  if (untilWoken_) woken_ = false;
  dueAt_ = now + std::chrono::duration<double>(pause.wait).count();
}

// A frame that begins within a nanosecond of the due time is on time: frame times are sums of
// fractions that do not add up exactly.
bool FrameUploader::Due(double now) const { return untilWoken_ ? woken_ : now >= dueAt_ - 1e-9; }

}  // namespace analytics
