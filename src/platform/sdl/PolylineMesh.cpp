/*
 * Turns a list of points into coloured triangles appended to a Mesh. Build first drops non-finite
 * and near-duplicate points, then measures the distance along what is left, which sets the width
 * and colour at each point. Those samples feed three passes: a quad per segment, a Fan at each
 * bend, and a Fan at both ends when caps are asked for. The filtering has to come first, since
 * directions and normals are taken between neighbouring points.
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

float Angle(float dx, float dy) { return std::atan2(dy, dx); }

// Fan around a centre from angle `from` sweeping `sweep` radians in `steps` slices.
void Fan(Mesh& mesh, const Sample& centre, float from, float sweep, int steps) {
  if (steps < 1 || centre.halfWidth <= 0.0f) return;
  const int hub = mesh.Add(centre.x, centre.y, centre.color);
  int previous = -1;
  // Runs to steps inclusive, so steps slices use steps + 1 rim points; the first has no
  // predecessor and closes no triangle.
  for (int i = 0; i <= steps; ++i) {
    const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(steps);
    const int rim = mesh.Add(centre.x + centre.halfWidth * std::cos(angle),
                             centre.y + centre.halfWidth * std::sin(angle), centre.color);
    if (previous >= 0) mesh.Triangle(hub, previous, rim);
    previous = rim;
  }
}

}  // namespace

SDL_Color PolylineMesh::Blend(SDL_Color a, SDL_Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](Uint8 from, Uint8 to) {
    return static_cast<Uint8>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
  };
  return SDL_Color{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

void PolylineMesh::Build(Mesh& mesh, const std::vector<SDL_FPoint>& points, const PolylineStyle& style) {
  std::vector<SDL_FPoint> path;
  for (const SDL_FPoint& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Compared with the last point kept, not the last one read, so a run of tiny moves still adds
    // a point once it has drifted far enough.
    if (!path.empty() && std::hypot(p.x - path.back().x, p.y - path.back().y) < 1e-4f) continue;
    path.push_back(p);
  }
  if (path.size() < 2) return;

  std::vector<float> along(path.size(), 0.0f);
  for (size_t i = 1; i < path.size(); ++i) {
    along[i] = along[i - 1] + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
  }
  const float total = along.back();
  std::vector<Sample> samples;
  samples.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    // Share of the length, not of the point count: points at x = 0, 30 and 100 get t = 0, 0.3 and
    // 1, so widths 2 to 12 give 5 at the middle one.
    const float t = total > 0.0f ? along[i] / total : 0.0f;
    const float width = std::max(0.0f, style.startWidth + (style.endWidth - style.startWidth) * t);
    samples.push_back(Sample{path[i].x, path[i].y, width * 0.5f, Blend(style.startColor, style.endColor, t)});
  }

  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const Sample& a = samples[i];
    const Sample& b = samples[i + 1];
    const float length = along[i + 1] - along[i];
    // Unit normal: the direction turned by a quarter, so (1, 0) gives (0, 1), and both edges lie
    // half a width from the centre line.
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
    // The difference of two atan2 results can exceed half a turn: 170 to -170 degrees gives -340,
    // which wraps to the short way, 20.
    float turn = outAngle - inAngle;
    while (turn > std::numbers::pi_v<float>) turn -= 2.0f * std::numbers::pi_v<float>;
    while (turn < -std::numbers::pi_v<float>) turn += 2.0f * std::numbers::pi_v<float>;
    if (std::fabs(turn) < 1e-4f) continue;
    // Turning towards +angle leaves the gap on the side of normal (-90 deg), and the reverse.
    const float side = turn > 0.0f ? -0.5f * std::numbers::pi_v<float> : 0.5f * std::numbers::pi_v<float>;
    Fan(mesh, joint, inAngle + side, turn, std::max(1, style.cornerVertices + 1));
  }

  if (style.capVertices > 0) {
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    const float startAngle = Angle(samples[1].x - first.x, samples[1].y - first.y);
    const size_t n = samples.size();
    const float endAngle = Angle(last.x - samples[n - 2].x, last.y - samples[n - 2].y);
    const float half = 0.5f * std::numbers::pi_v<float>;
    // Sweeps from one edge round the back of the line to the other; the end cap starts a quarter
    // turn before its direction and so goes round the front.
    Fan(mesh, first, startAngle + half, std::numbers::pi_v<float>, style.capVertices + 1);
    Fan(mesh, last, endAngle - half, std::numbers::pi_v<float>, style.capVertices + 1);
  }
}

}  // namespace engine::sdl
