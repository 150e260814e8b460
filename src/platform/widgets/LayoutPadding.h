#pragma once
// Space kept free inside a layout box's rectangle, in its local units.

namespace engine {

struct LayoutPadding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

}  // namespace engine
