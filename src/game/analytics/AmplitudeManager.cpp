/*
 * Holds the product client in client_, because the shared slot keeps only a weak reference; Client
 * finds that instance without making one. Without a store there is no client, and Awake stops
 * before reading any settings.
 */
#include "game/analytics/AmplitudeManager.h"

#include "game/analytics/AnalyticsSettings.h"
#include "platform/base/Log.h"

void AmplitudeManager::Awake() {
  client_ = analytics::AnalyticsClient::Shared(analytics::Service::Product);
  if (!client_) return;
  client_->SetLogging(true);
  if (client_->On()) return;  // a second manager (a clone) finds it started
  const analytics::AnalyticsSettings settings = analytics::AnalyticsSettings::FromProcess();
  if (!client_->Initialize(settings.productKey) && !settings.problem.empty()) {
    engine::Log::Write("Product analytics off: " + settings.problem);
  }
}

std::shared_ptr<analytics::AnalyticsClient> AmplitudeManager::Client() {
  return analytics::AnalyticsClient::Existing(analytics::Service::Product);
}
