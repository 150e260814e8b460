/*
 * Builds the triangles of a rounded box, either whole or as corners only. Both methods clamp the
 * radius the same way and walk the same four arcs, so their corners coincide for equal arguments.
 * Build joins all arcs into one rim around a single centre vertex, while BuildCorners gives each
 * arc its own hub and leaves the area between untouched.
 */
#include "platform/sdl/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

void RoundedRectMesh::Build(Mesh& mesh, SDL_FRect rect, float radius, SDL_Color color, int segmentsPerCorner) {
  // Written as a negated test so that NaN sizes are rejected too.
  if (!(rect.w > 0.0f) || !(rect.h > 0.0f)) return;
  // A NaN or infinite radius becomes 0; a 100 x 40 box caps it at 20.
  radius = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  if (radius <= 0.0f) {
    const int a = mesh.Add(rect.x, rect.y, color);
    const int b = mesh.Add(rect.x + rect.w, rect.y, color);
    const int c = mesh.Add(rect.x + rect.w, rect.y + rect.h, color);
    const int d = mesh.Add(rect.x, rect.y + rect.h, color);
    mesh.Triangle(a, b, c);
    mesh.Triangle(a, c, d);
    return;
  }
  segmentsPerCorner = std::max(1, segmentsPerCorner);
  const int centre = mesh.Add(rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f, color);
  // Corner centres clockwise on screen (y down) starting top right, each with its start angle.
  const struct {
    float cx, cy, startAngle;
  } corners[4] = {
      {rect.x + rect.w - radius, rect.y + radius, -std::numbers::pi_v<float> * 0.5f},
      {rect.x + rect.w - radius, rect.y + rect.h - radius, 0.0f},
      {rect.x + radius, rect.y + rect.h - radius, std::numbers::pi_v<float> * 0.5f},
      {rect.x + radius, rect.y + radius, std::numbers::pi_v<float>},
  };
  const int rimStart = static_cast<int>(mesh.vertices.size());
  for (const auto& corner : corners) {
    for (int i = 0; i <= segmentsPerCorner; ++i) {
      const float angle = corner.startAngle + std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) /
                                                  static_cast<float>(segmentsPerCorner);
      mesh.Add(corner.cx + radius * std::cos(angle), corner.cy + radius * std::sin(angle), color);
    }
  }
  // Four arcs of segmentsPerCorner + 1 points each, 36 at the default of 8. Both ends of an arc
  // are included, so the straight sides arise between the last point of one and the first of the
  // next.
  const int rimCount = static_cast<int>(mesh.vertices.size()) - rimStart;
  for (int i = 0; i < rimCount; ++i) {
    // The modulo joins the last rim point to the first and closes the outline.
    mesh.Triangle(centre, rimStart + i, rimStart + (i + 1) % rimCount);
  }
}

void RoundedRectMesh::BuildCorners(Mesh& mesh, SDL_FRect rect, float radius, SDL_Color color,
                                   int segmentsPerCorner) {
  if (!(rect.w > 0.0f) || !(rect.h > 0.0f)) return;
  radius = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min(rect.w, rect.h) * 0.5f);
  // Square corners leave nothing to add, since the cross then covers the whole box.
  if (radius <= 0.0f) return;
  segmentsPerCorner = std::max(1, segmentsPerCorner);
  const float pi = std::numbers::pi_v<float>;
  const struct {
    float cx, cy, startAngle;
  } corners[4] = {
      {rect.x + rect.w - radius, rect.y + radius, -pi * 0.5f},
      {rect.x + rect.w - radius, rect.y + rect.h - radius, 0.0f},
      {rect.x + radius, rect.y + rect.h - radius, pi * 0.5f},
      {rect.x + radius, rect.y + radius, pi},
  };
  for (const auto& corner : corners) {
    const int hub = mesh.Add(corner.cx, corner.cy, color);
    int previous = -1;
    for (int i = 0; i <= segmentsPerCorner; ++i) {
      const float angle = corner.startAngle + pi * 0.5f * static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
      const int rim = mesh.Add(corner.cx + radius * std::cos(angle), corner.cy + radius * std::sin(angle), color);
      if (previous >= 0) mesh.Triangle(hub, previous, rim);
      previous = rim;
    }
  }
}

}  // namespace engine::sdl
