/*
 * Makes both shapes with one routine: a disc is a rounded box whose radius is half its side, and
 * each pixel's coverage follows from a signed distance to the edge.
 */
#include "platform/raster/ShapeBitmaps.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {

std::shared_ptr<Bitmap> ShapeBitmaps::Disc(int radius, SDL_Color color) {
  radius = std::max(1, radius);
  return RoundedBox(2 * radius, 2 * radius, static_cast<float>(radius), color);
}

std::shared_ptr<Bitmap> ShapeBitmaps::RoundedBox(int width, int height, float radius, SDL_Color color) {
  width = std::max(1, width);
  height = std::max(1, height);
  // A radius that is not finite becomes 0, which gives square corners.
  radius = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, static_cast<float>(std::min(width, height)) * 0.5f);
  auto bitmap = std::make_shared<Bitmap>(width, height);
  const std::uint32_t solid = Bitmap::Premultiplied(color);
  const float halfW = static_cast<float>(width) * 0.5f;
  const float halfH = static_cast<float>(height) * 0.5f;
  // One quarter is computed; the box is symmetric about both centre lines.
  const int quarterW = (width + 1) / 2;
  // Rounded up so that an odd size includes its middle row: height 5 gives rows 0 to 2, and row 2
  // mirrors onto itself.
  const int quarterH = (height + 1) / 2;
  for (int y = 0; y < quarterH; ++y) {
    for (int x = 0; x < quarterW; ++x) {
      // Distance from the pixel centre to the edge of the rounded box (negative inside).
      const float qx = std::fabs(static_cast<float>(x) + 0.5f - halfW) - (halfW - radius);
      const float qy = std::fabs(static_cast<float>(y) + 0.5f - halfH) - (halfH - radius);
      const float outsideCorner = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      const float distance = outsideCorner + std::min(std::max(qx, qy), 0.0f) - radius;
      // Coverage ramps over one pixel centred on the edge: a pixel centre 0.25 inside has distance
      // -0.25 and coverage 0.75, and one right on the edge gets 0.5.
      const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      const std::uint32_t pixel = coverage >= 1.0f ? solid : Bitmap::Premultiplied(color, coverage);
      bitmap->At(x, y) = pixel;
      bitmap->At(width - 1 - x, y) = pixel;
      bitmap->At(x, height - 1 - y) = pixel;
      bitmap->At(width - 1 - x, height - 1 - y) = pixel;
    }
  }
  bitmap->IndexSpans(solid);
  return bitmap;
}

}  // namespace engine::raster
