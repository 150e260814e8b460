#pragma once
// Where the program finds its installed assets: next to the executable when installed or built,
// else in the source tree it was built from.

#include <string>

namespace app {

class AssetPaths {
 public:
  // The folder of sprite images.
  static std::string SpriteFolder();
};

}  // namespace app
