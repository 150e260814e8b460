#pragma once
// Draws a world's scene tree with a Painter: depth first, parents before children, later
// siblings on top. A line renderer's sorting order moves it among its object's siblings: below 0
// behind all of them (still above their parent), above 0 over all of them. Only active
// objects and enabled components are drawn; templates never are.

#include "platform/core/World.h"
#include "platform/raster/Painter.h"

namespace engine::raster {

class SceneRenderer {
 public:
  static constexpr SDL_Color kBackground{22, 26, 38, 255};

  // Clears the canvas and draws every visible object of world.
  static void Draw(World& world, Painter& painter);
  // Records that frame in painter's draw list without drawing it (see Painter::Changed).
  static void Record(World& world, Painter& painter);
  // Engine colour (0..1 channels) to 8-bit, clamped.
  static SDL_Color ToSdl(Color color);
};

}  // namespace engine::raster
