// The folders are layers and an include may only reach down: each source file's quoted includes
// are checked against the table of what its layer may see. A new include that climbs a layer
// fails here with the file and the line, so the structure stays what the folders say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kPlatformAll[] = {"platform/base", "platform/core",     "platform/widgets", "platform/tween",
                                    "platform/store", "platform/audio",   "platform/headless", "platform/sdl",
                                    "platform/run"};

// Layer -> the layers its files may include (its own always included).
std::map<std::string, std::set<std::string>> AllowedLayers() {
  const std::set<std::string> platform(std::begin(kPlatformAll), std::end(kPlatformAll));
  const std::set<std::string> gamePlatform = {"platform/base",    "platform/core",  "platform/widgets",
                                              "platform/tween",   "platform/store", "platform/audio"};
  std::set<std::string> scenePlatform = gamePlatform;
  scenePlatform.insert("platform/headless");
  auto with = [](std::set<std::string> layers, std::initializer_list<std::string> more) {
    layers.insert(more);
    return layers;
  };
  return {
      {"platform/base", {}},
      {"platform/core", {"platform/base"}},
      {"platform/widgets", {"platform/base", "platform/core"}},
      {"platform/tween", {"platform/base", "platform/core", "platform/widgets"}},
      {"platform/store", {"platform/base"}},
      {"platform/audio", {"platform/base", "platform/core"}},
      {"platform/headless", {"platform/base", "platform/core", "platform/widgets"}},
      {"platform/sdl", {"platform/base", "platform/core", "platform/widgets", "platform/tween", "platform/headless"}},
      {"platform/run", platform},
      {"data", {"platform/base", "platform/core"}},
      {"tools", {"platform/base", "platform/core", "platform/store", "data"}},
      {"game", with(gamePlatform, {"data"})},
      {"scene", with(scenePlatform, {"data", "game"})},
      {"apps", with(platform, {"data", "tools", "game", "scene"})},
      {"examples", platform},
  };
}

// The layer a path inside the tree belongs to ("src/platform/sdl/X.cpp" -> "platform/sdl"), or
// the layer an include names ("game/play/X.h" -> "game"); empty when it names none.
std::string LayerOf(const std::string& path) {
  std::vector<std::string> parts;
  for (const auto& part : fs::path(path)) parts.push_back(part.string());
  if (parts.empty()) return {};
  std::size_t at = parts[0] == "src" ? 1 : 0;
  if (at >= parts.size()) return {};
  const std::string& top = parts[at];
  if (top == "platform") return at + 2 < parts.size() ? "platform/" + parts[at + 1] : std::string();
  if (top == "data" || top == "tools" || top == "game" || top == "scene") return at + 1 < parts.size() ? top : std::string();
  if (at == 0 && (top == "apps" || top == "examples")) return top;
  return {};
}

TEST(LayerIncludes, NoIncludeClimbsALayer) {
  const fs::path root = GLOSSRING_SOURCE_DIR;
  const auto allowed = AllowedLayers();
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int files = 0;
  for (const char* top : {"src", "apps", "examples"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      const std::string layer = LayerOf(relative);
      ASSERT_TRUE(allowed.contains(layer)) << relative << " lies in no known layer";
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = LayerOf(match[1].str());
        if (target.empty() || target == layer) continue;  // a file of its own folder
        EXPECT_TRUE(allowed.at(layer).contains(target))
            << relative << ":" << number << ": " << layer << " may not include " << match[1].str();
      }
    }
  }
  EXPECT_GT(files, 100);
}

TEST(LayerIncludes, TheEngineHoldsNoWordOfTheGame) {
  const fs::path root = fs::path(GLOSSRING_SOURCE_DIR) / "src" / "platform";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::string lower = line;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_EQ(lower.find("glossring"), std::string::npos) << entry.path().string() << ":" << number;
    }
  }
}

}  // namespace
