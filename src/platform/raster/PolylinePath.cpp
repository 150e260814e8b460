/*
 * Cleans a list of points once, in the constructor, and keeps the running length at each kept
 * point. Widths and colours are then read off by the share of the total length, not by the point's
 * number.
 */
#include "platform/raster/PolylinePath.h"

#include <algorithm>
#include <cmath>

namespace engine::raster {

PolylinePath::PolylinePath(const std::vector<SDL_FPoint>& points) {
  for (const SDL_FPoint& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Measured from the last point kept, not the last one given, so a run of tiny steps still adds
    // a point once it has moved far enough.
    if (!points_.empty() && std::hypot(p.x - points_.back().x, p.y - points_.back().y) < 1e-4f) continue;
    points_.push_back(p);
  }
  along_.assign(points_.size(), 0.0f);
  for (std::size_t i = 1; i < points_.size(); ++i) {
    along_[i] = along_[i - 1] + std::hypot(points_[i].x - points_[i - 1].x, points_[i].y - points_[i - 1].y);
  }
}

float PolylinePath::WidthAt(std::size_t i, const PolylineStyle& style) const {
  // From 4 to 2 wide, a point a quarter of the way along gets 4 + (2 - 4) * 0.25 = 3.5.
  return std::max(0.0f, style.startWidth + (style.endWidth - style.startWidth) * Fraction(i));
}

SDL_Color PolylinePath::ColorAt(std::size_t i, const PolylineStyle& style) const {
  return Blend(style.startColor, style.endColor, Fraction(i));
}

SDL_Color PolylinePath::Blend(SDL_Color a, SDL_Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](Uint8 from, Uint8 to) {
    return static_cast<Uint8>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
  };
  return SDL_Color{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace engine::raster
