#include "tools/common/KeepUntilExit.h"

#include <vector>

namespace tools {

void KeepUntilExit(std::shared_ptr<const void> object) {
  // Made once and never destroyed, so nothing kept here is torn down at exit either.
  static auto* const kept = new std::vector<std::shared_ptr<const void>>();
  kept->push_back(std::move(object));
}

}  // namespace tools
