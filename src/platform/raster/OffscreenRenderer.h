#pragma once
// Renders a world's current frame into a surface of the design canvas's full size with the software canvas
// and writes it as PNG: screenshots with no display at all, for the driver and CI.

#include "platform/core/World.h"
#include "platform/raster/FontCache.h"
#include "platform/raster/OffscreenTarget.h"
#include "platform/raster/Painter.h"

#include <string>
#include <vector>

namespace engine::raster {

class OffscreenRenderer {
 public:
  // Draws with fonts; sprites come from spriteFolder.
  OffscreenRenderer(FontCache& fonts, std::string spriteFolder);

  bool Valid() const { return target_.Valid(); }
  // Draws world's scene as it stands now.
  void Render(World& world);
  // Renders world and writes the PNG; an empty string on success, else the reason.
  std::string Screenshot(World& world, const std::string& file);
  // Renders world and returns the mean colour of each block x block square, row by row: a
  // picture coarse enough to compare two frames of the same screen across small movements.
  std::vector<SDL_Color> Thumbnail(World& world, int block);
  const OffscreenTarget& Target() const { return target_; }

 private:
  OffscreenTarget target_;
  Painter painter_;
};

}  // namespace engine::raster
