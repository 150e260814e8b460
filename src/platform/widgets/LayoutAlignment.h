#pragma once
// Where a layout box puts its children across its width: against the left edge, centred, or
// against the right edge; rows always start at the top.

namespace engine {

enum class LayoutAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
};

}  // namespace engine
