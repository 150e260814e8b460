// The analytics settings file as the game reads it at start-up: whatever it holds, a key that is
// taken is well formed, and no message about the file repeats what its key line holds.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "game/analytics/AnalyticsSettings.h"
#include "platform/base/Log.h"

namespace {

// A scratch folder for the configuration file, removed when the program ends.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "settings-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) fuzz::Fail("no scratch folder");
    path = pattern;
    std::filesystem::create_directories(path / "glossring");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::filesystem::path& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}

// The value of the last `key` line, as a person would read the file.
std::string KeyValue(const std::string& text) {
  std::string value;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && line.substr(0, equals).find("key") != std::string::npos) {
      value = line.substr(equals + 1);
    }
    at = end + 1;
  }
  const auto first = value.find_first_not_of(" \t\r");
  const auto last = value.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetStderrEnabled(false);
  const std::string text(fuzz::AsText(data, size));
  const auto file = Folder() / "glossring" / "analytics.conf";
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
  const analytics::AnalyticsSettings settings = analytics::AnalyticsSettings::Load(
      [](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_CONFIG_HOME") return Folder().string();
        return std::nullopt;
      });
  if (settings.productKey && !analytics::AnalyticsSettings::IsWellFormedKey(*settings.productKey)) {
    fuzz::Fail("a malformed key was taken");
  }
  const std::string key = KeyValue(text);
  if (key.size() >= 8 && settings.problem.find(key) != std::string::npos) fuzz::Fail("a message shows the key");
  return 0;
}
