#pragma once
// Triangulates a thick polyline: one quad per segment, with width and colour blended from start
// to end along the line's length, round joins (fans over the outer gap) and round caps.

#include "platform/raster/PolylinePath.h"
#include "platform/sdl/Mesh.h"

#include <vector>

namespace engine::sdl {

class PolylineMesh {
 public:
  // Appends the line through points to mesh. Repeated points are skipped; fewer than two distinct
  // points draw nothing.
  static void Build(Mesh& mesh, const std::vector<SDL_FPoint>& points, const raster::PolylineStyle& style);
};

}  // namespace engine::sdl
