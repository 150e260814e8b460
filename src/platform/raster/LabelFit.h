#pragma once
// Checks every label a frame would draw against its own box, set the way the renderer sets it
// at one target scale (pixels per design unit): the wrapped lines must fit the box's width, the
// block of lines its height, no word may be broken across lines for want of room, the text must
// be large enough to read and not cut short, and every character must be a glyph of the label's
// font (a missing one draws as a box). Labels scrolled
// partly out of a clipping window are the scroll's business and are left out.

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/raster/FontCache.h"

namespace engine::raster {

class LabelFit {
 public:
  struct Label {
    std::string path;
    std::string text;
    std::string font;
    int pixelSize = 0;
    // What does not fit; empty when the label fits its box.
    std::vector<std::string> problems;
  };

  // Every active, visible label with text in world, in drawing order.
  static std::vector<Label> Check(const World& world, FontCache& fonts, float scale);
};

}  // namespace engine::raster
