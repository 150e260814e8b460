#pragma once
// Where a box turned about a point lands: the extent of its four turned corners. The canvas
// visits those pixels when it draws the box turned, and redraw areas reach as far, so both work
// it out the same way.

#include <SDL2/SDL_rect.h>

#include <algorithm>

namespace engine::raster {

struct Extent {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

// area turned clockwise (y down) about (px, py) in target pixels, by the angle whose cosine and
// sine are c and s.
inline Extent TurnedExtent(const SDL_FRect& area, float c, float s, float px, float py) {
  Extent extent{1e9f, 1e9f, -1e9f, -1e9f};
  for (const SDL_FPoint corner : {SDL_FPoint{area.x, area.y}, SDL_FPoint{area.x + area.w, area.y},
                                  SDL_FPoint{area.x, area.y + area.h}, SDL_FPoint{area.x + area.w, area.y + area.h}}) {
    const float ox = corner.x - px;
    const float oy = corner.y - py;
    const float x = px + ox * c - oy * s;
    const float y = py + ox * s + oy * c;
    extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x), std::max(extent.bottom, y)};
  }
  return extent;
}

}  // namespace engine::raster
