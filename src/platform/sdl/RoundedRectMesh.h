#pragma once
// Triangulates a filled rectangle with rounded corners: a centre fan whose rim follows four
// quarter circles. A radius of zero gives the plain two-triangle rectangle.

#include "platform/sdl/Mesh.h"

namespace engine::sdl {

class RoundedRectMesh {
 public:
  // Appends the box (x, y top left, w, h) to mesh; the radius is clamped to half the shorter side.
  static void Build(Mesh& mesh, SDL_FRect rect, float radius, SDL_Color color, int segmentsPerCorner = 8);
  // Appends only the four rounded corners (quarter discs) of that box; the cross between them is
  // left to plain rectangle fills, which a software renderer draws far faster than triangles.
  static void BuildCorners(Mesh& mesh, SDL_FRect rect, float radius, SDL_Color color, int segmentsPerCorner = 8);
};

}  // namespace engine::sdl
