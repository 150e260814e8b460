#pragma once
// Breaks UTF-8 text into lines no wider than a width, by any measure of width: at line breaks,
// then at spaces, and inside a word that alone is wider than a line (between characters, never
// inside one). Measuring and drawing both use it, so what was measured is what is drawn.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::raster {

class TextWrapper {
 public:
  using Measure = std::function<float(std::string_view utf8)>;

  // The lines of utf8; a width of 0 or less breaks only at '\n'.
  static std::vector<std::string> Wrap(std::string_view utf8, float width, const Measure& measure);
};

}  // namespace engine::raster
