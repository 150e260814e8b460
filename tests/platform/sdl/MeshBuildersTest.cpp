/*
 * Builds triangle meshes for thick polylines and rounded boxes and checks their geometry directly,
 * without a renderer. Meshes with geometry first pass a shared check that their indices and
 * positions are usable, then tests compare bounds, blended colours or triangle counts. Several
 * expectations depend on the order and number of vertices and triangles the builders emit, so
 * changing that layout means changing the numbers here.
 */
#include "platform/sdl/PolylineMesh.h"
#include "platform/sdl/RoundedRectMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::sdl {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 128};

float DistanceToSegment(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  // Clamping the projection to 0..1 measures to the nearer end point when p lies beyond the
  // segment. The ends must differ, or this divides by zero.
  const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(p.x - (a.x + dx * t), p.y - (a.y + dy * t));
}

// Fatal assertions need a function returning void, and a failure leaves only this helper; the
// calling test carries on.
void ExpectWellFormed(const Mesh& mesh) {
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (int index : mesh.indices) {
    ASSERT_GE(index, 0);
    ASSERT_LT(index, static_cast<int>(mesh.vertices.size()));
  }
  for (const SDL_Vertex& v : mesh.vertices) {
    ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
  }
}

TEST(PolylineMesh, StaysWithinHalfTheWidestWidthOfThePath) {
  const std::vector<SDL_FPoint> path{{100, 100}, {300, 100}, {300, 400}, {120, 250}};
  raster::PolylineStyle style;
  style.startWidth = 40.0f;
  style.endWidth = 10.0f;
  style.cornerVertices = 4;
  style.capVertices = 4;
  Mesh mesh;
  PolylineMesh::Build(mesh, path, style);
  ExpectWellFormed(mesh);
  ASSERT_FALSE(mesh.Empty());
  for (const SDL_Vertex& v : mesh.vertices) {
    float nearest = 1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i) nearest = std::min(nearest, DistanceToSegment(v.position, path[i], path[i + 1]));
    // Half of the start width of 40, plus a little for float rounding.
    EXPECT_LE(nearest, 20.0f + 1e-3f);
  }
}

TEST(PolylineMesh, BlendsColourAndWidthFromStartToEnd) {
  raster::PolylineStyle style;
  style.startWidth = 20.0f;
  style.endWidth = 0.0f;
  style.startColor = kRed;
  style.endColor = kBlue;
  Mesh mesh;
  PolylineMesh::Build(mesh, {{0, 0}, {100, 0}, {200, 0}}, style);
  ExpectWellFormed(mesh);
  // First segment's start edge: full width, start colour; last segment's end edge: no width, end colour.
  EXPECT_FLOAT_EQ(std::fabs(mesh.vertices[0].position.y), 10.0f);
  EXPECT_EQ(mesh.vertices[0].color.r, 255);
  EXPECT_EQ(mesh.vertices[0].color.a, 255);
  const SDL_Vertex& middle = mesh.vertices[2];  // first segment's end = the half-way point
  EXPECT_FLOAT_EQ(std::fabs(middle.position.y), 5.0f);
  // Half-way between 0 and 255 is 127.5, so the blend has to round to 128; truncating would give
  // 127.
  EXPECT_EQ(middle.color.r, 128);
  EXPECT_EQ(middle.color.b, 128);
  // Relies on the two segments' quads coming first, four vertices each, so the second one ends at
  // index 7.
  const SDL_Vertex& last = mesh.vertices[7];
  EXPECT_FLOAT_EQ(last.position.y, 0.0f);
  EXPECT_EQ(last.color.b, 255);
  EXPECT_EQ(last.color.a, 128);
}

TEST(PolylineMesh, DegenerateInputDrawsNothingAndNeverDividesByZero) {
  raster::PolylineStyle style;
  style.capVertices = 3;
  style.cornerVertices = 3;
  // None of these has two distinct finite points, so no segment has a direction.
  const std::vector<std::vector<SDL_FPoint>> empties{
      {}, {{5, 5}}, {{5, 5}, {5, 5}, {5, 5}}, {{NAN, 1}, {2, 2}}};
  for (const auto& path : empties) {
    Mesh mesh;
    PolylineMesh::Build(mesh, path, style);
    EXPECT_TRUE(mesh.Empty());
  }
  // Repeated points inside a real path are skipped, not turned into NaN normals; a full U-turn still joins.
  Mesh mesh;
  PolylineMesh::Build(mesh, {{0, 0}, {10, 0}, {10, 0}, {0, 0}, {0, 10}}, style);
  ExpectWellFormed(mesh);
  EXPECT_FALSE(mesh.Empty());
}

TEST(PolylineMesh, CornerAndCapVerticesAddRoundedGeometry) {
  const std::vector<SDL_FPoint> bend{{0, 0}, {100, 0}, {100, 100}};
  auto triangles = [&](int corner, int cap) {
    raster::PolylineStyle style;
    style.startWidth = style.endWidth = 10.0f;
    style.cornerVertices = corner;
    style.capVertices = cap;
    Mesh mesh;
    PolylineMesh::Build(mesh, bend, style);
    return mesh.indices.size() / 3;
  };
  // A corner setting of n gives n + 1 triangles at the join, and a nonzero cap setting does the
  // same at each end; zero caps add none. The last case is 4 + 1 + 12 = 17.
  EXPECT_EQ(triangles(0, 0), 2u * 2u + 1u);             // two quads and one bevel
  EXPECT_EQ(triangles(3, 0), 2u * 2u + 4u);             // the join rounded in four slices
  EXPECT_EQ(triangles(0, 5), 2u * 2u + 1u + 2u * 6u);   // two half discs of six slices
}

TEST(RoundedRectMesh, ClampsTheRadiusAndStaysInsideTheBox) {
  // The box is 40 high, so a radius above 20 cannot fit; negative and NaN radii must still produce
  // a box.
  for (float radius : {0.0f, 10.0f, 1000.0f, -4.0f, NAN}) {
    Mesh mesh;
    RoundedRectMesh::Build(mesh, SDL_FRect{10, 20, 100, 40}, radius, kRed);
    ExpectWellFormed(mesh);
    ASSERT_FALSE(mesh.Empty()) << radius;
    for (const SDL_Vertex& v : mesh.vertices) {
      EXPECT_GE(v.position.x, 10.0f - 1e-3f);
      EXPECT_LE(v.position.x, 110.0f + 1e-3f);
      EXPECT_GE(v.position.y, 20.0f - 1e-3f);
      EXPECT_LE(v.position.y, 60.0f + 1e-3f);
    }
  }
  Mesh square;
  RoundedRectMesh::Build(square, SDL_FRect{0, 0, 10, 10}, 0.0f, kRed);
  // Without rounding, two triangles suffice.
  EXPECT_EQ(square.indices.size(), 6u);
  Mesh none;
  RoundedRectMesh::Build(none, SDL_FRect{0, 0, 0, 10}, 2.0f, kRed);
  EXPECT_TRUE(none.Empty());
}

}  // namespace
}  // namespace engine::sdl
