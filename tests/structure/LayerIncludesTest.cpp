// The folders are layers and an include may only reach down: each source file's quoted includes
// are checked against what its layer may see. The table is the one the build writes from the
// layers it declares (one line a layer: its folder, a colon, the folders it uses), so the rule
// the build enforces and the rule checked here are one. A new include that climbs a layer fails
// here with the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Layer folder ("src/platform/core", "apps/glossring") -> the layers it may include: the ones it
// declares, theirs in turn, and itself.
using LayerTable = std::map<std::string, std::set<std::string>>;

LayerTable ReadLayerTable() {
  LayerTable declared;
  std::ifstream in(GLOSSRING_LAYER_TABLE);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream uses(line.substr(colon + 1));
    std::set<std::string>& into = declared[line.substr(0, colon)];
    for (std::string used; uses >> used;) into.insert(used);
  }
  LayerTable reachable;
  for (const auto& [layer, uses] : declared) {
    std::set<std::string>& seen = reachable[layer];
    std::vector<std::string> open = {layer};
    while (!open.empty()) {
      const std::string next = open.back();
      open.pop_back();
      if (!seen.insert(next).second || !declared.contains(next)) continue;
      open.insert(open.end(), declared.at(next).begin(), declared.at(next).end());
    }
  }
  return reachable;
}

// The innermost layer whose folder holds path, or empty; an include names a layer by its path
// under src/ ("platform/core/World.h"), a source file by its path in the tree.
std::string LayerOf(const LayerTable& layers, const std::string& path, bool include) {
  std::string best;
  for (const auto& [folder, uses] : layers) {
    std::string prefix = folder + "/";
    if (include) {
      if (prefix.rfind("src/", 0) != 0) continue;  // nothing includes a program's files
      prefix = prefix.substr(4);
    }
    if (path.rfind(prefix, 0) == 0 && folder.size() > best.size()) best = folder;
  }
  return best;
}

TEST(LayerIncludes, TheBuildDeclaresTheLayers) {
  const LayerTable layers = ReadLayerTable();
  for (const char* layer : {"src/platform/base", "src/platform/core", "src/platform/raster", "src/data", "src/game",
                            "src/scene", "src/scene/look", "src/scene/driver", "apps/glossring"}) {
    EXPECT_TRUE(layers.contains(layer)) << layer;
  }
  // The engine knows nothing above it, and the look and the driver nothing of the builders.
  EXPECT_FALSE(layers.at("src/platform/raster").contains("src/platform/sdl"));
  EXPECT_FALSE(layers.at("src/game").contains("src/scene"));
  EXPECT_FALSE(layers.at("src/scene/look").contains("src/scene"));
  EXPECT_FALSE(layers.at("src/scene/driver").contains("src/scene"));
}

TEST(LayerIncludes, NoIncludeClimbsALayer) {
  const fs::path root = GLOSSRING_SOURCE_DIR;
  const LayerTable layers = ReadLayerTable();
  ASSERT_FALSE(layers.empty()) << "no layer table at " << GLOSSRING_LAYER_TABLE;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int files = 0;
  for (const char* top : {"src", "apps", "examples"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      const std::string layer = LayerOf(layers, relative, false);
      ASSERT_FALSE(layer.empty()) << relative << " lies in no layer the build declares";
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = LayerOf(layers, match[1].str(), true);
        if (target.empty()) continue;  // a file of its own folder
        EXPECT_TRUE(layers.at(layer).contains(target))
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
