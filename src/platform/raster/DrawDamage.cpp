#include "platform/raster/DrawDamage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::raster {
namespace {

// Anti-aliased edges, round caps and turned corners may reach this far past an operation's box.
constexpr int kMargin = 2;
// More separate areas than this are drawn as one box around them all. The breathing backdrop
// moving all its bands gives two one-row strips a band: far cheaper one by one than the box.
constexpr std::size_t kMostAreas = 128;
// Areas covering more of the target than this are not worth drawing one by one.
constexpr double kMostShare = 0.6;

SDL_Rect Grown(SDL_Rect r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

SDL_Rect Around(float left, float top, float right, float bottom) {
  const int x0 = static_cast<int>(std::floor(left));
  const int y0 = static_cast<int>(std::floor(top));
  return Grown({x0, y0, static_cast<int>(std::ceil(right)) - x0, static_cast<int>(std::ceil(bottom)) - y0}, kMargin);
}

// The box an area turned about pivot (relative to its top left) can cover at any turn: the
// square around the circle its farthest corner sweeps.
SDL_Rect TurnedBounds(const SDL_FRect& area, SDL_FPoint pivot) {
  const float px = area.x + pivot.x;
  const float py = area.y + pivot.y;
  const float dx = std::max(std::abs(area.x - px), std::abs(area.x + area.w - px));
  const float dy = std::max(std::abs(area.y - py), std::abs(area.y + area.h - py));
  const float reach = std::sqrt(dx * dx + dy * dy);
  return Around(px - reach, py - reach, px + reach, py + reach);
}

// True when op covers the whole target with paint, so drawing a list from it repaints an area
// completely, whatever the area held before.
bool CoversTarget(const DrawOp& op, SDL_Point size) {
  if (op.kind == DrawOp::Kind::Clear) return true;
  return op.kind == DrawOp::Kind::Box && op.radius == 0 && op.color.a == 255 && op.rect.x <= 0 && op.rect.y <= 0 &&
         op.rect.x + op.rect.w >= size.x && op.rect.y + op.rect.h >= size.y;
}

}  // namespace

std::optional<SDL_Rect> DrawDamage::Reach(const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Box: return Grown(op.rect, kMargin);
    case DrawOp::Kind::TurnedBox:
    case DrawOp::Kind::Sprite:
      if (op.degrees == 0.0f) return Around(op.area.x, op.area.y, op.area.x + op.area.w, op.area.y + op.area.h);
      return TurnedBounds(op.area, op.pivot);
    case DrawOp::Kind::Line: {
      if (op.points.empty()) return SDL_Rect{0, 0, 0, 0};
      float left = op.points[0].x, top = op.points[0].y, right = left, bottom = top;
      for (const SDL_FPoint& p : op.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
      }
      const float half = std::max(op.line.startWidth, op.line.endWidth) / 2.0f;
      return Around(left - half, top - half, right + half, bottom + half);
    }
    case DrawOp::Kind::Clear:
    case DrawOp::Kind::Text:
    case DrawOp::Kind::Clip: return std::nullopt;
  }
  return std::nullopt;
}

namespace {

void Add(std::vector<SDL_Rect>& areas, SDL_Rect r) {
  if (r.w > 0 && r.h > 0) areas.push_back(r);
}

// What of a square-cornered box lies on the target; an empty box where none does.
SDL_Rect OnTarget(const SDL_Rect& box, SDL_Point size) {
  const SDL_Rect target{0, 0, size.x, size.y};
  SDL_Rect inside{0, 0, 0, 0};
  return SDL_IntersectRect(&box, &target, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
}

// A square-cornered box of one colour that only moved its top and bottom (or its left and right)
// edges changes just the rows (or columns) between its old and new edges. Only what lies on the
// target counts: a backdrop wider than the screen that drifts sideways and up changes just rows.
bool AddEdgeStrips(const DrawOp& a, const DrawOp& b, SDL_Point size, std::vector<SDL_Rect>& areas) {
  if (a.kind != DrawOp::Kind::Box || a.radius != 0 || b.radius != 0 || !(a.color.r == b.color.r &&
      a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a)) {
    return false;
  }
  const SDL_Rect p = OnTarget(a.rect, size);
  const SDL_Rect q = OnTarget(b.rect, size);
  if (p.x == q.x && p.w == q.w) {
    const int top0 = std::min(p.y, q.y), top1 = std::max(p.y, q.y);
    const int bottom0 = std::min(p.y + p.h, q.y + q.h), bottom1 = std::max(p.y + p.h, q.y + q.h);
    Add(areas, {p.x, top0, p.w, top1 - top0});
    Add(areas, {p.x, bottom0, p.w, bottom1 - bottom0});
    return true;
  }
  if (p.y == q.y && p.h == q.h) {
    const int left0 = std::min(p.x, q.x), left1 = std::max(p.x, q.x);
    const int right0 = std::min(p.x + p.w, q.x + q.w), right1 = std::max(p.x + p.w, q.x + q.w);
    Add(areas, {left0, p.y, left1 - left0, p.h});
    Add(areas, {right0, p.y, right1 - right0, p.h});
    return true;
  }
  return false;
}

}  // namespace

bool DrawDamage::ChangedAreas(const DrawList& before, const DrawList& after, SDL_Point size,
                              std::vector<SDL_Rect>& areas) {
  areas.clear();
  if (before.size() != after.size() || after.empty() || !CoversTarget(after.front(), size)) return false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const DrawOp& a = before[i];
    const DrawOp& b = after[i];
    if (a == b) continue;
    if (a.kind != b.kind) return false;
    if (AddEdgeStrips(a, b, size, areas)) continue;
    const std::optional<SDL_Rect> old = Reach(a);
    const std::optional<SDL_Rect> now = Reach(b);
    if (!old || !now) return false;
    Add(areas, *old);
    Add(areas, *now);
  }
  const SDL_Rect target{0, 0, size.x, size.y};
  std::vector<SDL_Rect> inside;
  for (const SDL_Rect& area : areas) {
    SDL_Rect clipped;
    if (SDL_IntersectRect(&area, &target, &clipped)) inside.push_back(clipped);
  }
  areas = std::move(inside);
  if (areas.size() > kMostAreas) {
    SDL_Rect all = areas[0];
    for (const SDL_Rect& area : areas) SDL_UnionRect(&all, &area, &all);
    areas = {all};
  }
  double covered = 0.0;
  for (const SDL_Rect& area : areas) covered += static_cast<double>(area.w) * area.h;
  return covered <= kMostShare * static_cast<double>(size.x) * size.y;
}

}  // namespace engine::raster
