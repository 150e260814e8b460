/*
 * Gathers vertices and the index triples naming them: Add returns the index Triangle takes, and
 * Clear empties both lists but keeps their capacity.
 */
#include "platform/sdl/Mesh.h"

namespace engine::sdl {

int Mesh::Add(float x, float y, SDL_Color color) {
  SDL_Vertex vertex{};
  vertex.position = SDL_FPoint{x, y};
  vertex.color = color;
  vertices.push_back(vertex);
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::Triangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

}  // namespace engine::sdl
