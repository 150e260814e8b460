#pragma once
// Analytics settings for one test: a fresh configuration folder, the key (or none) and the
// endpoints in the environment, the event journal on; all undone when it goes.

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/analytics/EventJournal.h"
#include "support/ScratchDirectory.h"

inline constexpr const char* kTestKey = "0123456789abcdef0123456789abcdef";

class AnalyticsTestSetup {
 public:
  explicit AnalyticsTestSetup(const char* key = kTestKey, const std::string& productEndpoint = {},
                              const std::string& appEndpoint = {}) {
    setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
    Set("GLOSSRING_ANALYTICS_KEY", key ? std::string(key) : std::string(), key != nullptr);
    Set("GLOSSRING_ANALYTICS_PRODUCT_ENDPOINT", productEndpoint, !productEndpoint.empty());
    Set("GLOSSRING_ANALYTICS_APP_ENDPOINT", appEndpoint, !appEndpoint.empty());
    analytics::EventJournal::SetEnabled(true);
  }
  ~AnalyticsTestSetup() {
    analytics::EventJournal::SetEnabled(false);
    for (const char* name : {"GLOSSRING_ANALYTICS_KEY", "GLOSSRING_ANALYTICS_PRODUCT_ENDPOINT",
                             "GLOSSRING_ANALYTICS_APP_ENDPOINT", "XDG_CONFIG_HOME"}) {
      unsetenv(name);
    }
  }
  AnalyticsTestSetup(const AnalyticsTestSetup&) = delete;
  AnalyticsTestSetup& operator=(const AnalyticsTestSetup&) = delete;

  // The events the clients took since the last call, as the driver reports them.
  static std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const auto& record : analytics::EventJournal::Take()) events.push_back(record.ToJson().dump());
    return events;
  }
  const std::filesystem::path& ConfigFolder() const { return config_.Path(); }

 private:
  static void Set(const char* name, const std::string& value, bool set) {
    if (set) {
      setenv(name, value.c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  testsupport::ScratchDirectory config_{"glossring-analytics"};
};
