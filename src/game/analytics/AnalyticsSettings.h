#pragma once
// The analytics settings of this installation: the product-analytics key and the two upload
// endpoints. They come from $XDG_CONFIG_HOME/glossring/analytics.conf (lines `name = value`,
// names `key`, `product-endpoint`, `app-endpoint`, `#` comments) and from the environment
// (GLOSSRING_ANALYTICS_KEY, GLOSSRING_ANALYTICS_PRODUCT_ENDPOINT, GLOSSRING_ANALYTICS_APP_ENDPOINT),
// which wins. The key is a secret: no message made here ever contains it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace analytics {

struct AnalyticsSettings {
  // A well-formed key, or nothing: the product client then stays off.
  std::optional<std::string> productKey;
  std::string productEndpoint;  // empty: no product uploads
  std::string appEndpoint;      // empty: no app uploads
  // Why the product client is off, to be logged once; empty when the key is good or when no
  // key is configured at all (the client is then off without a word).
  std::string problem;

  AnalyticsSettings() = default;
  // The key is wiped when the settings go: whoever needs it takes it first.
  ~AnalyticsSettings();
  AnalyticsSettings(AnalyticsSettings&&) = default;
  AnalyticsSettings& operator=(AnalyticsSettings&&) = default;

  // Reads the settings; environment answers a variable's value, or nothing when it is unset.
  static AnalyticsSettings Load(const std::function<std::optional<std::string>(const char*)>& environment);
  // Load over the process environment.
  static AnalyticsSettings FromProcess();
  // The configuration file: under XDG_CONFIG_HOME when absolute, else ~/.config.
  static std::filesystem::path ConfigFile(const std::function<std::optional<std::string>(const char*)>& environment);
  // 32 lowercase hexadecimal characters.
  static bool IsWellFormedKey(std::string_view key);
};

}  // namespace analytics
