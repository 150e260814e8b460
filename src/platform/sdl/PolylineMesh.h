#pragma once
// Triangulates a thick polyline: one quad per segment, with width and colour blended from start
// to end along the line's length, round joins (fans over the outer gap) and round caps.

#include "platform/sdl/Mesh.h"

#include <vector>

namespace engine::sdl {

struct PolylineStyle {
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  SDL_Color startColor{255, 255, 255, 255};
  SDL_Color endColor{255, 255, 255, 255};
  int cornerVertices = 0;  // extra vertices rounding each join; 0 fills the join with one bevel triangle
  int capVertices = 0;     // vertices rounding each end; 0 leaves the ends square
};

class PolylineMesh {
 public:
  // Appends the line through points to mesh. Repeated points are skipped; fewer than two distinct
  // points draw nothing.
  static void Build(Mesh& mesh, const std::vector<SDL_FPoint>& points, const PolylineStyle& style);

  // Colour blended between a and b at t in [0, 1], per channel, rounded.
  static SDL_Color Blend(SDL_Color a, SDL_Color b, float t);
};

}  // namespace engine::sdl
