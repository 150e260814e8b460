/*
 * Gathers the settings in two layers: ReadConfig parses the configuration file, then Load lays the
 * environment's values over it and judges the key. Every lookup goes through the environment
 * function passed in, so Load and ConfigFile never touch the process environment themselves;
 * FromProcess supplies getenv. Trouble is carried as text in problem instead of being thrown, and
 * a key that fails the check never reaches productKey.
 */
#include "game/analytics/AnalyticsSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace analytics {
namespace {

constexpr const char* kKeyVariable = "GLOSSRING_ANALYTICS_KEY";
constexpr const char* kProductEndpointVariable = "GLOSSRING_ANALYTICS_PRODUCT_ENDPOINT";
constexpr const char* kAppEndpointVariable = "GLOSSRING_ANALYTICS_APP_ENDPOINT";

std::string Trim(std::string_view text) {
  // Stripping "\r" lets a file with Windows line ends read the same, as getline removes only the
  // "\n".
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

struct ConfigEntries {
  // Optional, unlike the endpoints, because a missing key is silent while an empty one is reported
  // as malformed.
  std::optional<std::string> key;
  std::string productEndpoint;
  std::string appEndpoint;
  std::string problem;  // empty when the file is absent or good
};

// Reads the file; a problem names the file and the line, never what the line holds.
ConfigEntries ReadConfig(const std::filesystem::path& path) {
  ConfigEntries config;
  std::error_code error;
  // The error_code overload does not throw; if the check itself fails, the file counts as absent.
  if (!std::filesystem::exists(path, error)) return config;
  std::ifstream file(path);
  std::stringstream content;
  if (file) content << file.rdbuf();
  // Opening a directory as a stream can succeed on Linux, so it is ruled out explicitly.
  if (!file || std::filesystem::is_directory(path, error)) {
    config.problem = "analytics configuration " + path.string() + " cannot be read";
    return config;
  }
  bool any = false;
  int number = 0;
  for (std::string line; std::getline(content, line);) {
    ++number;
    const std::string text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    // Only the first "=" splits the line: "key = a=b" gives the name "key" and the value "a=b".
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      config.problem = "analytics configuration " + path.string() + " line " + std::to_string(number) +
                       " is not `name = value`";
      return config;
    }
    const std::string name = Trim(std::string_view(text).substr(0, equals));
    std::string value = Trim(std::string_view(text).substr(equals + 1));
    any = true;
    // Names match exactly, and a repeated name takes its last value. An unknown name is ignored
    // but still counts as an entry.
    if (name == "key") config.key = std::move(value);
    if (name == "product-endpoint") config.productEndpoint = std::move(value);
    if (name == "app-endpoint") config.appEndpoint = std::move(value);
  }
  // A file holding only blank lines and comments counts as empty too.
  if (!any) config.problem = "analytics configuration " + path.string() + " is empty";
  return config;
}

}  // namespace

bool AnalyticsSettings::IsWellFormedKey(std::string_view key) {
  if (key.size() != 32) return false;
  for (const char c : key) {
    // Uppercase is refused: "A" fails where "a" passes.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::filesystem::path AnalyticsSettings::ConfigFile(
    const std::function<std::optional<std::string>(const char*)>& environment) {
  std::filesystem::path base;
  // A relative XDG_CONFIG_HOME is passed over in favour of HOME; with neither usable the path is
  // empty and Load reads no file.
  if (auto config = environment("XDG_CONFIG_HOME"); config && std::filesystem::path(*config).is_absolute()) {
    base = *config;
  } else if (auto home = environment("HOME"); home && !home->empty()) {
    base = std::filesystem::path(*home) / ".config";
  } else {
    return {};
  }
  return base / "glossring" / "analytics.conf";
}

AnalyticsSettings AnalyticsSettings::Load(const std::function<std::optional<std::string>(const char*)>& environment) {
  AnalyticsSettings settings;
  const std::filesystem::path path = ConfigFile(environment);
  ConfigEntries config = path.empty() ? ConfigEntries{} : ReadConfig(path);
  // A file that is not all good is not used at all, not even its lines before the bad one.
  if (!config.problem.empty()) config = ConfigEntries{{}, {}, {}, config.problem};
  // A variable that is set but empty still wins, so it switches that service's uploads off
  // whatever the file says. These lines also apply when the file was rejected.
  settings.productEndpoint = environment(kProductEndpointVariable).value_or(config.productEndpoint);
  settings.appEndpoint = environment(kAppEndpointVariable).value_or(config.appEndpoint);
  const std::optional<std::string> key = environment(kKeyVariable) ? environment(kKeyVariable) : config.key;
  // Tested before the key, so a bad file leaves productKey unset even if the environment supplies
  // a good one.
  if (!config.problem.empty()) {
    settings.problem = config.problem;
  } else if (!key) {
    // Nothing configured: an installation without analytics, nothing to report.
  } else if (!IsWellFormedKey(*key)) {
    settings.problem = "the analytics key is not 32 lowercase hexadecimal characters";
  } else {
    settings.productKey = key;
  }
  return settings;
}

AnalyticsSettings AnalyticsSettings::FromProcess() {
  return Load([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // A null from getenv means unset and is kept apart from an empty value, which counts as set.
    return value ? std::optional<std::string>(value) : std::nullopt;
  });
}

}  // namespace analytics
