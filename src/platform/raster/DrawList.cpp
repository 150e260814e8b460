/*
 * Decides whether two drawing operations are equal by comparing their fields exactly, with no
 * tolerance for floats.
 */
#include "platform/raster/DrawList.h"

#include <algorithm>

namespace engine::raster {
namespace {

bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
// An operation holding a NaN here is unequal even to its own copy, so it counts as changed.
bool Same(SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; }
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const PolylineStyle& a, const PolylineStyle& b) {
  return a.startWidth == b.startWidth && a.endWidth == b.endWidth && Same(a.startColor, b.startColor) &&
         Same(a.endColor, b.endColor) && a.cornerVertices == b.cornerVertices && a.capVertices == b.capVertices;
}

}  // namespace

// Fields are compared whatever the kind, so a leftover value in one the kind does not use still
// makes two operations differ. A field added to DrawOp must be added here too, or a change in it
// alone goes unnoticed. Point lists of different lengths are unequal.
bool operator==(const DrawOp& a, const DrawOp& b) {
  return a.kind == b.kind && Same(a.color, b.color) && Same(a.rect, b.rect) && a.radius == b.radius &&
         Same(a.area, b.area) && a.degrees == b.degrees && Same(a.pivot, b.pivot) &&
         a.cornerRadius == b.cornerRadius && a.pixelSize == b.pixelSize && a.text == b.text && a.font == b.font &&
         Same(a.line, b.line) &&
         std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                    [](SDL_FPoint p, SDL_FPoint q) { return Same(p, q); });
}

}  // namespace engine::raster
