#pragma once
// A batch of coloured triangles in target pixels, ready for SDL_RenderGeometry. Shape builders
// fill it; the painter submits it in one call so a whole line or rounded box is one draw.

#include <SDL2/SDL_render.h>

#include <vector>

namespace engine::sdl {

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  // Appends one vertex and returns its index.
  int Add(float x, float y, SDL_Color color);
  void Triangle(int a, int b, int c);
  bool Empty() const { return indices.empty(); }
  void Clear();
};

}  // namespace engine::sdl
