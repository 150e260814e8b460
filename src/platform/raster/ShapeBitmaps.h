#pragma once
// Makes the anti-aliased shapes the software path copies instead of rasterising triangles: a
// disc (whose quarters are also the corners of every rounded box) and a whole rounded box for
// boxes drawn turned. Each pixel's coverage comes from its centre's distance to the edge.

#include "platform/raster/Bitmap.h"

#include <memory>

namespace engine::raster {

class ShapeBitmaps {
 public:
  // A disc of radius pixels (at least 1) in colour, 2 * radius pixels square.
  static std::shared_ptr<Bitmap> Disc(int radius, SDL_Color color);
  // A width x height box with corners rounded by radius (clamped to half the shorter side).
  static std::shared_ptr<Bitmap> RoundedBox(int width, int height, float radius, SDL_Color color);
};

}  // namespace engine::raster
