/*
 * Gets the app client on waking, starts the availability check once, and polls it each frame
 * without blocking until its result can be published.
 */
#include "game/analytics/FireBaseInit.h"

#include <chrono>

#include "game/analytics/HttpPoster.h"
#include "game/flow/InstanceSlot.h"
#include "platform/base/ThreadStart.h"

FireBaseInit* FireBaseInit::Instance() { return game::InstanceSlot<FireBaseInit>::Get(); }

void FireBaseInit::Awake() {
  game::InstanceSlot<FireBaseInit>::Register(*this, game::SlotRule::KeepFirstSilently, "FireBaseInit");
  client_ = analytics::AnalyticsClient::Shared(analytics::Service::App);
}

void FireBaseInit::Start() {
  if (check_.valid() || checkFinished_) return;
  // Where no thread can start (a page without shared memory) the check runs in place when asked.
  const auto policy = engine::CanStartThreads() ? std::launch::async : std::launch::deferred;
  check_ = std::async(policy, [] { return analytics::HttpPoster::HttpsAvailable(); }).share();
}

void FireBaseInit::Update() {
  if (checkFinished_ || !check_.valid()) return;
  // A deferred check reports deferred, not timeout, so it passes this test and get runs it here,
  // on the calling thread.
  if (check_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
  available_ = check_.get();
  checkFinished_ = true;
  app_ = client_;
}
