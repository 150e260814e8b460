#pragma once
// Starts the product-analytics client when its object is created: takes the shared client,
// switches the client's own logging on and initialises it with this installation's key. A
// malformed key or configuration file leaves the client off, said in one log line that never
// shows the key; an installation with no key at all has the client off without a word.

#include <memory>

#include "game/analytics/AnalyticsClient.h"
#include "game/analytics/AnalyticsEvent.h"
#include "platform/core/ComponentOf.h"

class AmplitudeManager : public engine::ComponentOf<AmplitudeManager> {
 public:
  using AmplitudeManagerEvent = analytics::Event;

  void Awake() override;

  // The product client's shared instance, or nullptr when there is none.
  static std::shared_ptr<analytics::AnalyticsClient> Client();

 private:
  std::shared_ptr<analytics::AnalyticsClient> client_;
};
