/*
 * Builds the analytics settings from one configuration file with environment variables laid over
 * it. Load finds the path, reads the file into temporary entries, drops them all if the file has a
 * problem, then takes each value from the environment or else from the file. A key reaches the
 * result only when the file raised no problem and the key has the right form. The temporary
 * holders of the key are wiped as they go.
 */
#include "game/analytics/AnalyticsSettings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "game/analytics/SecretText.h"
#include "platform/base/Log.h"

namespace analytics {
namespace {

constexpr const char* kKeyVariable = "GLOSSRING_ANALYTICS_KEY";
constexpr const char* kProductEndpointVariable = "GLOSSRING_ANALYTICS_PRODUCT_ENDPOINT";
constexpr const char* kAppEndpointVariable = "GLOSSRING_ANALYTICS_APP_ENDPOINT";

// The carriage return is in the set so that CRLF files work: in ` ab\r` first is 1, last is 2 and
// the result is `ab`. It is a view into text and lives no longer than that buffer.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

struct ConfigEntries {
  std::optional<std::string> key;
  std::string productEndpoint;
  std::string appEndpoint;
  std::string problem;  // empty when the file is absent or good

  // Declaring the destructor suppresses the implicit moves, so they are asked for here; that in
  // turn deletes copying, so the entries cannot be duplicated by accident.
  ConfigEntries() = default;
  ConfigEntries(ConfigEntries&&) = default;
  ConfigEntries& operator=(ConfigEntries&&) = default;
  ~ConfigEntries() { WipeSecret(key); }
};

// The file's text; it may hold the key, so it is wiped when it goes.
struct FileText {
  std::string text;
  ~FileText() { WipeSecret(text); }
};

// A key file others may read gives the key away: it is made the owner's alone, once, with a word.
void KeepPrivate(const std::filesystem::path& path) {
  struct stat info {};
  // Mode 0644 leaves 044 for group and others, so the file becomes 0600; at 0600 the test gives
  // zero and nothing is changed or logged.
  if (::stat(path.c_str(), &info) != 0 || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return;
  const bool closed = ::chmod(path.c_str(), info.st_mode & S_IRWXU) == 0;
  engine::Log::Write("analytics configuration " + path.string() + " holds the key and was readable by others; " +
                     (closed ? "it is now readable by its owner only" : "it could not be made private"));
}

// Reads the file; a problem names the file and the line, never what the line holds.
ConfigEntries ReadConfig(const std::filesystem::path& path) {
  ConfigEntries config;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return config;
  FileText content;
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can open as a stream, so it is tested for apart and refused like an
  // unreadable file.
  const bool folder = std::filesystem::is_directory(path, error);
  if (file && !folder) content.text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (!file || folder) {
    config.problem = "analytics configuration " + path.string() + " cannot be read";
    return config;
  }
  bool any = false;
  int number = 0;
  std::string_view rest = content.text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    // The last line may lack its newline: end is then npos, the line is all that was left, and the
    // empty rest ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++number;
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    // Only the first equals sign splits the line, so `name = a=b` gives the value `a=b`.
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      config.problem = "analytics configuration " + path.string() + " line " + std::to_string(number) +
                       " is not `name = value`";
      return config;
    }
    const std::string_view name = Trim(text.substr(0, equals));
    const std::string_view value = Trim(text.substr(equals + 1));
    // Unknown names count here too, though they are otherwise ignored; a file of only blanks and
    // comments is reported as empty.
    any = true;
    if (name == "key") {
      // A repeated key line replaces the earlier key, whose text must be wiped before emplace
      // destroys it.
      WipeSecret(config.key);
      config.key.emplace(value);
    }
    if (name == "product-endpoint") config.productEndpoint = value;
    if (name == "app-endpoint") config.appEndpoint = value;
  }
  if (!any) config.problem = "analytics configuration " + path.string() + " is empty";
  if (config.key) KeepPrivate(path);
  return config;
}

}  // namespace

bool AnalyticsSettings::IsWellFormedKey(std::string_view key) {
  if (key.size() != 32) return false;
  for (const char c : key) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::filesystem::path AnalyticsSettings::ConfigFile(
    const std::function<std::optional<std::string>(const char*)>& environment) {
  std::filesystem::path base;
  // A relative or empty XDG_CONFIG_HOME falls through to HOME. With neither usable the path is
  // empty, and Load then reads no file.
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
  if (!config.problem.empty()) {
    ConfigEntries refused;
    refused.problem = config.problem;
    config = std::move(refused);
  }
  // A variable that is set but empty still wins over the file, which turns those uploads off.
  // Environment endpoints apply even when the file was refused.
  settings.productEndpoint = environment(kProductEndpointVariable).value_or(config.productEndpoint);
  settings.appEndpoint = environment(kAppEndpointVariable).value_or(config.appEndpoint);
  std::optional<std::string> key = environment(kKeyVariable);
  if (!key) key = std::move(config.key);
  // A file problem is tested first: it leaves productKey unset even if the environment supplied a
  // well-formed key.
  if (!config.problem.empty()) {
    settings.problem = config.problem;
  } else if (!key) {
    // Nothing configured: an installation without analytics, nothing to report.
  } else if (!IsWellFormedKey(*key)) {
    settings.problem = "the analytics key is not 32 lowercase hexadecimal characters";
  } else {
    settings.productKey = std::move(key);
  }
  WipeSecret(key);
  return settings;
}

AnalyticsSettings::~AnalyticsSettings() { WipeSecret(productKey); }

AnalyticsSettings AnalyticsSettings::FromProcess() {
  return Load([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  });
}

}  // namespace analytics
