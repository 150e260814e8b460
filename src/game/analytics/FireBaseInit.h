#pragma once
// Starts the app-analytics client. The first one made holds the instance slot, later ones are
// ignored. Before its first frame it runs the client's dependency check on a worker thread and,
// back on the main thread once the check is done, keeps the client's default app instance,
// whatever the check found. Events are taken from the start, check or no check.

#include <future>
#include <memory>

#include "game/analytics/AnalyticsClient.h"
#include "game/analytics/AnalyticsEvent.h"
#include "platform/core/ComponentOf.h"

class FireBaseInit : public engine::ComponentOf<FireBaseInit> {
 public:
  using FireBaseEvent = analytics::Event;

  // The client's own names of its predefined events.
  static constexpr const char* AddToCartEvent = "add_to_cart";
  static constexpr const char* BeginCheckoutEvent = "begin_checkout";

  // The registered instance (the first one made), or nullptr.
  static FireBaseInit* Instance();

  void Awake() override;
  void Start() override;
  // Delivers the finished check on the main thread.
  void Update() override;

  // The app client events go to; nullptr without a store.
  const std::shared_ptr<analytics::AnalyticsClient>& Client() const { return client_; }
  // The default app instance, once the check has finished.
  const std::shared_ptr<analytics::AnalyticsClient>& App() const { return app_; }
  bool CheckFinished() const { return checkFinished_; }
  // What the check found; meaningful once it finished.
  bool DependenciesAvailable() const { return available_; }

 private:
  std::shared_ptr<analytics::AnalyticsClient> client_;
  std::shared_ptr<analytics::AnalyticsClient> app_;
  std::shared_future<bool> check_;
  bool checkFinished_ = false;
  bool available_ = false;
};
