#pragma once
// A thick line as both drawing paths see it: its style, and the points it actually runs
// through (finite and distinct) with the distance along the line at each, so the software canvas
// and the GPU mesh agree on where the line is, how wide and in what colour.

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include <cstddef>
#include <vector>

namespace engine::raster {

struct PolylineStyle {
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  SDL_Color startColor{255, 255, 255, 255};
  SDL_Color endColor{255, 255, 255, 255};
  int cornerVertices = 0;  // extra vertices rounding each join; 0 fills the join with one bevel triangle
  int capVertices = 0;     // vertices rounding each end; 0 leaves the ends square
};

class PolylinePath {
 public:
  // The path through points: points that are not finite or repeat the one before are skipped.
  explicit PolylinePath(const std::vector<SDL_FPoint>& points);

  // Fewer than two distinct points draw nothing.
  bool Drawable() const { return points_.size() >= 2; }
  const std::vector<SDL_FPoint>& Points() const { return points_; }
  std::size_t Size() const { return points_.size(); }
  // Distance along the line from its first point to point i.
  float Along(std::size_t i) const { return along_[i]; }
  // Width and colour of style at point i, blended from start to end by length.
  float WidthAt(std::size_t i, const PolylineStyle& style) const;
  SDL_Color ColorAt(std::size_t i, const PolylineStyle& style) const;

  // Colour blended between a and b at t in [0, 1], per channel, rounded.
  static SDL_Color Blend(SDL_Color a, SDL_Color b, float t);

 private:
  float Fraction(std::size_t i) const { return along_.back() > 0.0f ? along_[i] / along_.back() : 0.0f; }

  std::vector<SDL_FPoint> points_;
  std::vector<float> along_;
};

}  // namespace engine::raster
