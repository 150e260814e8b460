/*
 * Turns a point path into triangles appended to a caller's mesh. The path is first reduced to
 * samples with their own half width and colour; segment quads, join fans and end caps are then
 * built from those samples. Pieces share no vertices, so each can be added without regard to the
 * others.
 */
#include "platform/sdl/PolylineMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {
namespace {

struct Sample {
  float x, y, halfWidth;
  SDL_Color color;
};

// Radians in -pi..pi; with y down, a growing angle turns clockwise on screen.
float Angle(float dx, float dy) { return std::atan2(dy, dx); }

// Fan around a centre from angle `from` sweeping `sweep` radians in `steps` slices.
void Fan(Mesh& mesh, const Sample& centre, float from, float sweep, int steps) {
  if (steps < 1 || centre.halfWidth <= 0.0f) return;
  // One hub and steps + 1 rim points make steps triangles; the first rim point has no predecessor
  // and so closes none.
  const int hub = mesh.Add(centre.x, centre.y, centre.color);
  int previous = -1;
  for (int i = 0; i <= steps; ++i) {
    const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(steps);
    const int rim = mesh.Add(centre.x + centre.halfWidth * std::cos(angle),
                             centre.y + centre.halfWidth * std::sin(angle), centre.color);
    if (previous >= 0) mesh.Triangle(hub, previous, rim);
    previous = rim;
  }
}

}  // namespace

void PolylineMesh::Build(Mesh& mesh, const std::vector<SDL_FPoint>& points, const raster::PolylineStyle& style) {
  const raster::PolylinePath path(points);
  if (!path.Drawable()) return;
  std::vector<Sample> samples;
  samples.reserve(path.Size());
  for (size_t i = 0; i < path.Size(); ++i) {
    const SDL_FPoint& p = path.Points()[i];
    samples.push_back(Sample{p.x, p.y, path.WidthAt(i, style) * 0.5f, path.ColorAt(i, style)});
  }

  // Each end is pushed out by its own half width along the unit normal, so a segment can taper.
  // The two triangles share the diagonal a0-b1, and the vertex colours blend between the ends.
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const Sample& a = samples[i];
    const Sample& b = samples[i + 1];
    // Must not be zero, which holds because the path has already dropped repeated points.
    const float length = path.Along(i + 1) - path.Along(i);
    const float nx = -(b.y - a.y) / length;
    const float ny = (b.x - a.x) / length;
    const int a0 = mesh.Add(a.x + nx * a.halfWidth, a.y + ny * a.halfWidth, a.color);
    const int a1 = mesh.Add(a.x - nx * a.halfWidth, a.y - ny * a.halfWidth, a.color);
    const int b0 = mesh.Add(b.x + nx * b.halfWidth, b.y + ny * b.halfWidth, b.color);
    const int b1 = mesh.Add(b.x - nx * b.halfWidth, b.y - ny * b.halfWidth, b.color);
    mesh.Triangle(a0, a1, b1);
    mesh.Triangle(a0, b1, b0);
  }

  // Joins: fill the wedge on the outer side of each bend between the two segments' edges.
  for (size_t i = 1; i + 1 < samples.size(); ++i) {
    const Sample& joint = samples[i];
    const float inAngle = Angle(joint.x - samples[i - 1].x, joint.y - samples[i - 1].y);
    const float outAngle = Angle(samples[i + 1].x - joint.x, samples[i + 1].y - joint.y);
    // Brought into -pi..pi so that the fan takes the short way round: from 170 to -170 degrees the
    // difference is -340, which becomes 20, and the fan then sweeps from 80 to 100 degrees.
    float turn = outAngle - inAngle;
    while (turn > std::numbers::pi_v<float>) turn -= 2.0f * std::numbers::pi_v<float>;
    while (turn < -std::numbers::pi_v<float>) turn += 2.0f * std::numbers::pi_v<float>;
    if (std::fabs(turn) < 1e-4f) continue;
    // Turning towards +angle leaves the gap on the side of normal (-90 deg), and the reverse.
    const float side = turn > 0.0f ? -0.5f * std::numbers::pi_v<float> : 0.5f * std::numbers::pi_v<float>;
    // With cornerVertices 0 the gap is still closed, by a single flat triangle.
    Fan(mesh, joint, inAngle + side, turn, std::max(1, style.cornerVertices + 1));
  }

  // At least two samples exist here, as Drawable() was checked, so samples[1] and samples[n - 2]
  // are valid. Each cap is a half circle: the first bulges backwards from the start, the last
  // forwards past the end.
  if (style.capVertices > 0) {
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    const float startAngle = Angle(samples[1].x - first.x, samples[1].y - first.y);
    const size_t n = samples.size();
    const float endAngle = Angle(last.x - samples[n - 2].x, last.y - samples[n - 2].y);
    const float half = 0.5f * std::numbers::pi_v<float>;
    Fan(mesh, first, startAngle + half, std::numbers::pi_v<float>, style.capVertices + 1);
    Fan(mesh, last, endAngle - half, std::numbers::pi_v<float>, style.capVertices + 1);
  }
}

}  // namespace engine::sdl
