#include "platform/raster/DrawDamage.h"

#include "platform/raster/DrawListMatch.h"
#include "platform/raster/TurnedExtent.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine::raster {
namespace {

// Anti-aliased edges, round caps, turned corners and smoothly scaled glyphs may reach this far
// past an operation's box.
constexpr int kMargin = 2;
// More separate areas than this are drawn as one box around them all. The breathing backdrop
// moving all its bands gives two one-row strips a band: far cheaper one by one than the box.
constexpr std::size_t kMostAreas = 128;
// Areas covering more of the target than this are not worth drawing one by one.
constexpr double kMostShare = 0.6;
// Lists further apart than this many operations taken out and put in are not matched (that costs
// time in proportion): lists of one length are then compared place by place, others drawn whole.
constexpr std::size_t kMostEdits = 128;
// Past this many degrees the turn is not worked out exactly (renderers reduce a large angle with
// differing precision); the box counts as turned any way about its pivot.
constexpr float kExactTurn = 3600.0f;
// Reaches are kept this far inside int, so that sums of two stay exact.
constexpr float kFar = 1e7f;

SDL_Rect Grown(SDL_Rect r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The whole pixels an extent touches, grown by the margin; nothing when it is not finite (such an
// operation is not drawn, but where it would be is not known either).
std::optional<SDL_Rect> Around(float left, float top, float right, float bottom) {
  for (const float v : {left, top, right, bottom}) {
    if (!std::isfinite(v)) return std::nullopt;
  }
  const auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
  const int x0 = pixel(std::floor(left));
  const int y0 = pixel(std::floor(top));
  return Grown({x0, y0, pixel(std::ceil(right)) - x0, pixel(std::ceil(bottom)) - y0}, kMargin);
}

std::optional<SDL_Rect> Around(const SDL_FRect& area) { return Around(area.x, area.y, area.x + area.w, area.y + area.h); }

// Where an area turned clockwise about pivot (relative to its top left) lands, worked out as the
// canvas turns it.
std::optional<SDL_Rect> Turned(const SDL_FRect& area, float degrees, SDL_FPoint pivot) {
  const float px = area.x + pivot.x;
  const float py = area.y + pivot.y;
  if (!(std::abs(degrees) <= kExactTurn)) {
    if (!std::isfinite(degrees)) return std::nullopt;
    // The square around the circle the farthest corner sweeps.
    const float dx = std::max(std::abs(area.x - px), std::abs(area.x + area.w - px));
    const float dy = std::max(std::abs(area.y - py), std::abs(area.y + area.h - py));
    const float reach = std::sqrt(dx * dx + dy * dy);
    return Around(px - reach, py - reach, px + reach, py + reach);
  }
  const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
  const Extent turned = TurnedExtent(area, std::cos(angle), std::sin(angle), px, py);
  return Around(turned.left, turned.top, turned.right, turned.bottom);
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
    // Turned boxes (and missing sprites, drawn as boxes) turn about their centre.
    case DrawOp::Kind::TurnedBox:
      if (op.degrees == 0.0f) return Around(op.area);
      return Turned(op.area, op.degrees, SDL_FPoint{op.area.w * 0.5f, op.area.h * 0.5f});
    // A text line's area is its laid-out extent (the line's own width, not its box's), which is
    // the size of the glyph bitmap drawn there.
    case DrawOp::Kind::Sprite:
    case DrawOp::Kind::Text:
      if (op.degrees == 0.0f) return Around(op.area);
      return Turned(op.area, op.degrees, op.pivot);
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
    case DrawOp::Kind::Clip: return std::nullopt;
  }
  return std::nullopt;
}

namespace {

void Add(std::vector<SDL_Rect>& areas, SDL_Rect r) {
  if (r.w > 0 && r.h > 0) areas.push_back(r);
}

// Adds where op draws; false when that is not known.
bool AddReach(const DrawOp& op, std::vector<SDL_Rect>& areas) {
  const std::optional<SDL_Rect> reach = DrawDamage::Reach(op);
  if (reach) Add(areas, *reach);
  return reach.has_value();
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
  if (a.kind != DrawOp::Kind::Box || b.kind != DrawOp::Kind::Box || a.radius != 0 || b.radius != 0 ||
      !(a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a)) {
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

// Adds where the old operations of hunk and the new ones that replaced them can draw otherwise.
// As many in as out are taken pair by pair (a moved band then changes only its edges' rows);
// otherwise each adds all it reaches. False when a reach is not known (a clear, a clip).
bool AddHunk(const DrawList& before, const DrawList& after, const DrawListHunk& hunk, SDL_Point size,
             std::vector<SDL_Rect>& areas) {
  const std::size_t out = hunk.beforeEnd - hunk.beforeBegin;
  if (out == hunk.afterEnd - hunk.afterBegin) {
    for (std::size_t i = 0; i < out; ++i) {
      const DrawOp& a = before[hunk.beforeBegin + i];
      const DrawOp& b = after[hunk.afterBegin + i];
      if (a == b || AddEdgeStrips(a, b, size, areas)) continue;
      if (!AddReach(a, areas) || !AddReach(b, areas)) return false;
    }
    return true;
  }
  for (std::size_t i = hunk.beforeBegin; i < hunk.beforeEnd; ++i) {
    if (!AddReach(before[i], areas)) return false;
  }
  for (std::size_t i = hunk.afterBegin; i < hunk.afterEnd; ++i) {
    if (!AddReach(after[i], areas)) return false;
  }
  return true;
}

// Areas that overlap become the box around both, again and again: what they share is drawn
// once, and a window pays its cost per area (a clip, a pass over the list, a copy) fewer times.
// The old and new reach of one moved thing, and the strips of neighbouring bands, are most of it.
void MergeOverlapping(std::vector<SDL_Rect>& areas) {
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = 0; j < areas.size();) {
      if (j == i || !SDL_HasIntersection(&areas[i], &areas[j])) {
        ++j;
        continue;
      }
      SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
      if (j < i) --i;
      // Grown, it may now overlap one it was checked against.
      j = 0;
    }
  }
}

}  // namespace

bool DrawDamage::ChangedAreas(const DrawList& before, const DrawList& after, SDL_Point size,
                              std::vector<SDL_Rect>& areas) {
  areas.clear();
  if (after.empty() || !CoversTarget(after.front(), size)) return false;
  // Redrawing an area draws every operation that touches it in list order, so whatever the lists
  // hold between their changes is drawn again as it was: only the changed operations add areas.
  std::optional<std::vector<DrawListHunk>> hunks = DrawListMatch::Hunks(before, after, kMostEdits);
  if (!hunks && before.size() == after.size()) {
    // Too many changes to match (every band of the backdrop moved): compared place by place.
    hunks = std::vector<DrawListHunk>{{0, before.size(), 0, after.size()}};
  }
  if (!hunks) return false;
  for (const DrawListHunk& hunk : *hunks) {
    if (!AddHunk(before, after, hunk, size, areas)) return false;
  }
  const SDL_Rect target{0, 0, size.x, size.y};
  std::vector<SDL_Rect> inside;
  for (const SDL_Rect& area : areas) {
    SDL_Rect clipped;
    if (SDL_IntersectRect(&area, &target, &clipped)) inside.push_back(clipped);
  }
  areas = std::move(inside);
  MergeOverlapping(areas);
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
