#pragma once
// How much room a text takes. Without a renderer a simple model stands in: every character
// (code point, not byte) advances 0.55 of the font size, lines are 1.2 font sizes apart, and
// wrapping breaks at spaces, or inside a word that is longer than a line. A renderer with real
// font metrics replaces the model through SetHook.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

struct TextLayoutRequest {
  std::string_view text;  // UTF-8
  std::string_view font;  // font asset name
  float fontSize = 14.0f;
  float wrapWidth = 0.0f;  // lines break at this width; 0 or less keeps every line whole
};

class TextMetrics {
 public:
  using Hook = std::function<Vector2(const TextLayoutRequest&)>;

  static constexpr float kAdvancePerSize = 0.55f;
  static constexpr float kLineHeightPerSize = 1.2f;

  // Width of the widest line and height of all lines of the laid-out text (0 x 0 when empty).
  static Vector2 Measure(const TextLayoutRequest& request);
  // The built-in model, whatever hook is set.
  static Vector2 MeasureWithModel(const TextLayoutRequest& request);
  // Replaces the model (an empty hook restores it).
  static void SetHook(Hook hook);
};

}  // namespace engine
