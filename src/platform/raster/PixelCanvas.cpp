#include "platform/raster/PixelCanvas.h"

#include "platform/raster/TurnedExtent.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine::raster {
namespace {

// A pixel coordinate of any float, NaN and far-off values included, kept well inside int.
inline int ToPixel(float value) {
  if (!(value > -1e8f)) return -100000000;
  return static_cast<int>(std::min(value, 1e8f));
}

// c (premultiplied) scaled by coverage k in 0..256.
inline std::uint32_t Scale(std::uint32_t c, std::uint32_t k) {
  const std::uint32_t rb = ((c & 0x00FF00FFu) * k >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = ((c >> 8) & 0x00FF00FFu) * k & 0xFF00FF00u;
  return rb | ag;
}

// Bilinear sample of premultiplied bitmap at (u, v) in texel units, clamped to its edge texels.
inline std::uint32_t Sample(const Bitmap& bitmap, float u, float v) {
  u = std::clamp(u, 0.0f, static_cast<float>(bitmap.width - 1));
  v = std::clamp(v, 0.0f, static_cast<float>(bitmap.height - 1));
  const int x0 = static_cast<int>(u);
  const int y0 = static_cast<int>(v);
  const int x1 = std::min(x0 + 1, bitmap.width - 1);
  const int y1 = std::min(y0 + 1, bitmap.height - 1);
  const auto wx = static_cast<std::uint32_t>((u - static_cast<float>(x0)) * 256.0f);
  const auto wy = static_cast<std::uint32_t>((v - static_cast<float>(y0)) * 256.0f);
  const auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    return Scale(a, 256u - w) + Scale(b, w);
  };
  return mix(mix(bitmap.At(x0, y0), bitmap.At(x1, y0), wx), mix(bitmap.At(x0, y1), bitmap.At(x1, y1), wx), wy);
}

// The two loops nearly every pixel goes through. Built twice, for AVX2 (eight pixels and native
// 32-bit multiplies per step) and the x86-64 baseline, and picked once when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ENGINE_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ENGINE_PIXEL_LOOP
#endif

ENGINE_PIXEL_LOOP void BlendRow(std::uint32_t* to, const std::uint32_t* from, int count) {
  // No branches: a clear pixel blends to the destination and an opaque one to itself.
  for (int i = 0; i < count; ++i) to[i] = PixelCanvas::Over(from[i], to[i]);
}

ENGINE_PIXEL_LOOP void BlendColorRow(std::uint32_t* to, std::uint32_t color, int count) {
  for (int i = 0; i < count; ++i) to[i] = PixelCanvas::Over(color, to[i]);
}

// The pixels [first, last) of the row at fy (relative to the segment's start) whose centres lie
// at least half a pixel inside the segment's narrower radius, between its ends: fully covered.
// A pixel is left off each side against rounding; the exact per-pixel path covers those.
std::pair<int, int> InnerRun(const Segment& g, float ux, float uy, float length, float fy) {
  const float inner = std::min(g.radiusA, g.radiusB) - 0.5f;
  if (inner <= 0.0f) return {0, 0};
  float lo = -1e9f;
  float hi = 1e9f;
  // Across the line: |fx * uy - fy * ux| <= inner.
  if (std::fabs(uy) > 1e-4f) {
    const float e0 = (fy * ux - inner) / uy;
    const float e1 = (fy * ux + inner) / uy;
    lo = std::max(lo, std::min(e0, e1));
    hi = std::min(hi, std::max(e0, e1));
  } else if (std::fabs(fy * ux) > inner) {
    return {0, 0};
  }
  // Along it: 0 <= fx * ux + fy * uy <= length.
  if (std::fabs(ux) > 1e-4f) {
    const float a0 = -fy * uy / ux;
    const float a1 = (length - fy * uy) / ux;
    lo = std::max(lo, std::min(a0, a1));
    hi = std::min(hi, std::max(a0, a1));
  } else if (fy * uy < 0.0f || fy * uy > length) {
    return {0, 0};
  }
  if (!(lo < hi)) return {0, 0};
  const float first = std::ceil(lo + g.a.x - 0.5f) + 1.0f;
  const float last = std::floor(hi + g.a.x - 0.5f) - 1.0f;
  if (!(first <= last)) return {0, 0};
  return {static_cast<int>(std::max(first, -1e8f)), static_cast<int>(std::min(last, 1e8f)) + 1};
}

}  // namespace

PixelCanvas::PixelCanvas(SDL_Surface* surface)
    : surface_(surface),
      width_(surface ? surface->w : 0),
      height_(surface ? surface->h : 0),
      right_(width_),
      bottom_(height_) {}

void PixelCanvas::SetClip(SDL_Rect rect) {
  left_ = std::clamp(rect.x, 0, width_);
  top_ = std::clamp(rect.y, 0, height_);
  right_ = std::clamp(rect.x + std::max(rect.w, 0), left_, width_);
  bottom_ = std::clamp(rect.y + std::max(rect.h, 0), top_, height_);
}

bool PixelCanvas::Supports(const SDL_Surface* surface) {
  if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return false;
  const SDL_PixelFormat& f = *surface->format;
  return f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu;
}

void PixelCanvas::Fill(SDL_Rect rect, SDL_Color color) {
  const int x0 = std::max(rect.x, left_);
  const int y0 = std::max(rect.y, top_);
  const int x1 = std::min(rect.x + rect.w, right_);
  const int y1 = std::min(rect.y + rect.h, bottom_);
  if (x0 >= x1 || y0 >= y1 || color.a == 0) return;
  const std::uint32_t s = Bitmap::Premultiplied(color);
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = Row(y);
    if (color.a == 255) {
      std::fill(row + x0, row + x1, s);
    } else {
      BlendColorRow(row + x0, s, x1 - x0);
    }
  }
}

void PixelCanvas::Blit(const Bitmap& bitmap, SDL_Rect src, int x, int y) {
  src.w = std::min(src.w, bitmap.width - src.x);
  src.h = std::min(src.h, bitmap.height - src.y);
  const int dx0 = std::max(x, left_);
  const int dy0 = std::max(y, top_);
  const int dx1 = std::min(x + src.w, right_);
  const int dy1 = std::min(y + src.h, bottom_);
  if (src.x < 0 || src.y < 0 || dx0 >= dx1 || dy0 >= dy1) return;
  const int shift = src.x - x;  // source column of a destination column, less that column
  const bool opaqueSolid = (bitmap.solid >> 24) == 255u;
  for (int dy = dy0; dy < dy1; ++dy) {
    std::uint32_t* row = Row(dy);
    const int sy = src.y + dy - y;
    const std::uint32_t* from = &bitmap.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(bitmap.width)];
    int begin = dx0 + shift;
    int end = dx1 + shift;
    if (bitmap.spans.empty()) {
      BlendRow(row + dx0, from + begin, end - begin);
      continue;
    }
    const Bitmap::RowSpan& span = bitmap.spans[static_cast<std::size_t>(sy)];
    begin = std::max(begin, span.begin);
    end = std::min(end, span.end);
    if (begin >= end) continue;
    const int solidBegin = std::clamp(span.solidBegin, begin, end);
    const int solidEnd = std::clamp(span.solidEnd, solidBegin, end);
    BlendRow(row + begin - shift, from + begin, solidBegin - begin);
    if (opaqueSolid) {
      std::fill(row + solidBegin - shift, row + solidEnd - shift, bitmap.solid);
    } else {
      BlendColorRow(row + solidBegin - shift, bitmap.solid, solidEnd - solidBegin);
    }
    BlendRow(row + solidEnd - shift, from + solidEnd, end - solidEnd);
  }
}

void PixelCanvas::BlitTransformed(const Bitmap& bitmap, SDL_FRect dst, float degrees, SDL_FPoint pivot) {
  if (bitmap.width <= 0 || bitmap.height <= 0 || !(dst.w > 0.0f) || !(dst.h > 0.0f)) return;
  for (const float value : {dst.x, dst.y, dst.w, dst.h, degrees, pivot.x, pivot.y}) {
    if (!std::isfinite(value)) return;
  }
  const float angle = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float px = dst.x + pivot.x;
  const float py = dst.y + pivot.y;
  // Where the four corners land, for the pixels to visit.
  const Extent turned = TurnedExtent(dst, c, s, px, py);
  const int x0 = std::max(left_, ToPixel(std::floor(turned.left)) - 1);
  const int y0 = std::max(top_, ToPixel(std::floor(turned.top)) - 1);
  const int x1 = std::min(right_, ToPixel(std::ceil(turned.right)) + 1);
  const int y1 = std::min(bottom_, ToPixel(std::ceil(turned.bottom)) + 1);
  const float sx = static_cast<float>(bitmap.width) / dst.w;
  const float sy = static_cast<float>(bitmap.height) / dst.h;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = Row(y);
    const float oy = static_cast<float>(y) + 0.5f - py;
    for (int x = x0; x < x1; ++x) {
      const float ox = static_cast<float>(x) + 0.5f - px;
      // Turn back into the unturned box, then into texels.
      const float ux = px + ox * c + oy * s - dst.x;
      const float uy = py - ox * s + oy * c - dst.y;
      // Coverage of the pixel by the box, from its distance to the nearest edge: smooth edges
      // at any scale and turn, while the inside samples the bitmap clamped at its border.
      const float edge = std::min(std::min(ux, dst.w - ux), std::min(uy, dst.h - uy)) + 0.5f;
      if (edge <= 0.0f) continue;
      std::uint32_t texel = Sample(bitmap, ux * sx - 0.5f, uy * sy - 0.5f);
      if (edge < 1.0f) texel = Scale(texel, static_cast<std::uint32_t>(edge * 256.0f));
      if (texel >> 24) row[x] = Over(texel, row[x]);
    }
  }
}

// What a segment's pixels need of it, worked out once.
struct PixelCanvas::SegmentFrame {
  float dx, dy, length, ux, uy, reach;
  int y0, y1;          // rows it may touch, within the clip
  float boxX0, boxX1;  // columns it may touch
  std::uint32_t ca, cb;
};

// The columns [first, last) of a row that go through the mask as shape: another segment of the
// group may cover them too. The rest of the row, and every row of a segment drawn alone, is
// blended straight away.
struct PixelCanvas::MaskedColumns {
  int first = INT_MAX;
  int last = INT_MIN;
  CoverageMask* mask = nullptr;
  std::uint32_t shape = 0;
};

namespace {

// Segments of a line compared pairwise for where they may overlap; a longer line goes through
// the mask whole.
constexpr std::size_t kSegmentsToSort = 32;

// The columns [first, last) of row fy, within [x0, x1), that a line of one colour covers fully:
// one fill instead of per-pixel coverage. A line whose colour changes along it has none.
std::pair<int, int> SolidRun(const Segment& g, const PixelCanvas::SegmentFrame& f, bool uniform, float fy, int x0,
                             int x1) {
  const auto [inner0, inner1] = uniform ? InnerRun(g, f.ux, f.uy, f.length, fy) : std::pair<int, int>{0, 0};
  const int solid0 = std::clamp(inner0, x0, x1);
  return {solid0, std::clamp(inner1, solid0, x1)};
}

bool Frame(const Segment& g, int top, int bottom, PixelCanvas::SegmentFrame& f) {
  f.dx = g.b.x - g.a.x;
  f.dy = g.b.y - g.a.y;
  f.length = std::hypot(f.dx, f.dy);
  if (!(f.length > 1e-4f) || !std::isfinite(f.length)) return false;
  f.ux = f.dx / f.length;
  f.uy = f.dy / f.length;
  f.reach = std::max(g.radiusA, g.radiusB) + 1.0f;
  f.y0 = std::max(top, ToPixel(std::floor(std::min(g.a.y, g.b.y) - f.reach)));
  f.y1 = std::min(bottom, ToPixel(std::ceil(std::max(g.a.y, g.b.y) + f.reach)));
  f.boxX0 = std::min(g.a.x, g.b.x) - f.reach;
  f.boxX1 = std::max(g.a.x, g.b.x) + f.reach;
  f.ca = Bitmap::Premultiplied(g.colorA);
  f.cb = Bitmap::Premultiplied(g.colorB);
  return f.y0 < f.y1;
}

// A group of segments framed within the clip: which of them draw, the columns each may touch,
// and the box they all may touch (empty when none draws).
struct GroupFrames {
  std::vector<PixelCanvas::SegmentFrame> frames;
  std::vector<bool> drawn;
  std::vector<std::pair<int, int>> columns;
  SDL_Rect box{0, 0, 0, 0};
};

GroupFrames FrameGroup(std::span<const Segment> segments, SDL_Rect clip) {
  GroupFrames group{std::vector<PixelCanvas::SegmentFrame>(segments.size()), std::vector<bool>(segments.size(), false),
                    std::vector<std::pair<int, int>>(segments.size()), SDL_Rect{0, 0, 0, 0}};
  const int clipRight = clip.x + clip.w;
  const int clipBottom = clip.y + clip.h;
  int top = clipBottom;
  int bottom = clip.y;
  int left = clipRight;
  int right = clip.x;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    PixelCanvas::SegmentFrame& f = group.frames[i];
    if (!Frame(segments[i], clip.y, clipBottom, f)) continue;
    const int x0 = std::max(clip.x, ToPixel(std::floor(f.boxX0)));
    const int x1 = std::min(clipRight, ToPixel(std::ceil(f.boxX1)) + 1);
    if (x0 >= x1) continue;
    group.drawn[i] = true;
    group.columns[i] = {x0, x1};
    top = std::min(top, f.y0);
    bottom = std::max(bottom, f.y1);
    left = std::min(left, x0);
    right = std::max(right, x1);
  }
  if (top < bottom && left < right) group.box = SDL_Rect{left, top, right - left, bottom - top};
  return group;
}

// The columns of row y that segments of the group other than i may touch (none: first > last).
// Past a few dozen segments, working that out costs more than sending the whole box through the mask.
std::pair<int, int> SharedColumns(const GroupFrames& group, std::size_t i, int y) {
  if (group.frames.size() > kSegmentsToSort) return {group.box.x, group.box.x + group.box.w};
  std::pair<int, int> shared{INT_MAX, INT_MIN};
  for (std::size_t j = 0; j < group.frames.size(); ++j) {
    if (j == i || !group.drawn[j] || y < group.frames[j].y0 || y >= group.frames[j].y1) continue;
    shared.first = std::min(shared.first, group.columns[j].first);
    shared.second = std::max(shared.second, group.columns[j].second);
  }
  return shared;
}

// The columns [first, last) of a row, fy below the segment's start g.a, that lie within reach
// of the segment's line and inside its box and [left, right): only those pixels need a look.
std::pair<int, int> ColumnsInReach(const PixelCanvas::SegmentFrame& f, const Segment& g, float fy, int left, int right) {
  float from = f.boxX0;
  float to = f.boxX1;
  if (std::fabs(f.uy) > 1e-4f) {
    // Distance to the line is |fx * uy - fy * ux|; it stays within reach on this interval.
    const float e0 = (fy * f.ux - f.reach) / f.uy;
    const float e1 = (fy * f.ux + f.reach) / f.uy;
    from = std::max(from, g.a.x + std::min(e0, e1));
    to = std::min(to, g.a.x + std::max(e0, e1));
  }
  return {std::max(left, ToPixel(std::floor(from))), std::min(right, ToPixel(std::ceil(to)) + 1)};
}

// Signed distance from the pixel centre (fx, fy) (relative to g.a, along the segment by along)
// to the segment's edge, negative inside: a round end is a disc, a flat end stops at its point.
inline float Outside(const Segment& g, const PixelCanvas::SegmentFrame& f, float fx, float fy, float along) {
  const float across = std::fabs(fx * f.uy - fy * f.ux);
  if (along < 0.0f) return g.roundA ? std::hypot(fx, fy) - g.radiusA : std::max(across - g.radiusA, -along);
  if (along > f.length) {
    return g.roundB ? std::hypot(fx - f.dx, fy - f.dy) - g.radiusB : std::max(across - g.radiusB, along - f.length);
  }
  return across - (g.radiusA + (g.radiusB - g.radiusA) * along / f.length);
}

// The colour tk along a segment from ca to cb (tk 0..256), scaled by its coverage k (0..256).
inline std::uint32_t Shade(std::uint32_t ca, std::uint32_t cb, std::uint32_t k, std::uint32_t tk) {
  const std::uint32_t color = ca == cb ? ca : Scale(ca, 256u - tk) + Scale(cb, tk);
  return k < 256u ? Scale(color, k) : color;
}

// color (premultiplied) over pixel; an opaque colour simply replaces it.
inline void Put(std::uint32_t& pixel, std::uint32_t color) {
  pixel = (color >> 24) == 255 ? color : PixelCanvas::Over(color, pixel);
}

}  // namespace

template <bool kMasked>
void PixelCanvas::DrawSegmentRow(const Segment& g, const SegmentFrame& f, int y, const MaskedColumns& masked) {
  const float fy = static_cast<float>(y) + 0.5f - g.a.y;
  const auto [x0, x1] = ColumnsInReach(f, g, fy, left_, right_);
  if (x0 >= x1) return;
  std::uint32_t* row = Row(y);
  const std::uint32_t ca = f.ca;
  const std::uint32_t cb = f.cb;
  const bool uniform = ca == cb;
  // Pixels [first, last) one by one, by their coverage and how far along the segment they lie:
  // those in columns another segment may share are marked in the mask, the rest blended.
  // Inlined, so that the plain path keeps no trace of the mask.
  const auto pixels = [&](int first, int last) __attribute__((always_inline)) {
    int masked0 = last;
    int masked1 = last;
    if constexpr (kMasked) {
      masked0 = std::clamp(masked.first, first, last);
      masked1 = std::clamp(masked.last, masked0, last);
      masked.mask->Touch(y, masked0, masked1);
    }
    for (int x = first; x < last; ++x) {
      const float fx = static_cast<float>(x) + 0.5f - g.a.x;
      const float along = fx * f.ux + fy * f.uy;
      const float coverage = 0.5f - Outside(g, f, fx, fy, along);
      if (coverage <= 0.0f) continue;
      const auto tk = uniform ? 0u : static_cast<std::uint32_t>(std::clamp(along / f.length, 0.0f, 1.0f) * 256.0f);
      const auto k = coverage < 1.0f ? static_cast<std::uint32_t>(coverage * 256.0f) : 256u;
      if (kMasked && x >= masked0 && x < masked1) {
        masked.mask->Mark(x, y, CoverageMask::Pack(k, masked.shape, tk));
      } else {
        Put(row[x], Shade(ca, cb, k, tk));
      }
    }
  };
  // A segment of one colour is solid well inside its edges: that run needs no per-pixel
  // coverage, and an opaque one goes straight to the pixels.
  const auto [solid0, solid1] = SolidRun(g, f, uniform, fy, x0, x1);
  pixels(x0, solid0);
  if ((ca >> 24) == 255u) {
    std::fill(row + solid0, row + solid1, ca);
  } else if constexpr (kMasked) {
    const int masked0 = std::clamp(masked.first, solid0, solid1);
    const int masked1 = std::clamp(masked.last, masked0, solid1);
    BlendColorRow(row + solid0, ca, masked0 - solid0);
    masked.mask->MarkRun(y, masked0, masked1, CoverageMask::Pack(256u, masked.shape, 0u));
    BlendColorRow(row + masked1, ca, solid1 - masked1);
  } else {
    BlendColorRow(row + solid0, ca, solid1 - solid0);
  }
  pixels(solid1, x1);
}

void PixelCanvas::BlendSegment(const Segment& g) {
  SegmentFrame f;
  if (!Frame(g, top_, bottom_, f)) return;
  for (int y = f.y0; y < f.y1; ++y) DrawSegmentRow<false>(g, f, y, MaskedColumns{});
}

void PixelCanvas::DrawSegment(const Segment& segment) { BlendSegment(segment); }

void PixelCanvas::DrawSegments(std::span<const Segment> segments, CoverageMask& mask) {
  // Where every pixel a line covers ends up in its own colour, blending segment by segment gives
  // the same picture but for a little of the anti-aliased fringe at joins, and costs no mask.
  const bool opaque = std::all_of(segments.begin(), segments.end(),
                                  [](const Segment& g) { return g.colorA.a == 255 && g.colorB.a == 255; });
  if (opaque || segments.size() == 1) {
    for (const Segment& segment : segments) BlendSegment(segment);
    return;
  }
  for (std::size_t first = 0; first < segments.size(); first += CoverageMask::kMaxShapes) {
    DrawSegmentGroup(segments.subspan(first, std::min<std::size_t>(CoverageMask::kMaxShapes, segments.size() - first)),
                     mask);
  }
}

void PixelCanvas::DrawSegmentGroup(std::span<const Segment> segments, CoverageMask& mask) {
  const GroupFrames group = FrameGroup(segments, Clip());
  if (group.box.w <= 0 || group.box.h <= 0) return;
  mask.Reset(group.box);
  // Only pixels that another segment may also cover go through the mask; the rest of each row
  // is its segment's alone and is blended straight away.
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!group.drawn[i]) continue;
    const SegmentFrame& f = group.frames[i];
    for (int y = f.y0; y < f.y1; ++y) {
      const auto [shared0, shared1] = SharedColumns(group, i, y);
      DrawSegmentRow<true>(segments[i], f, y, MaskedColumns{shared0, shared1, &mask, static_cast<std::uint32_t>(i)});
    }
  }
  BlendMask(mask, group.frames);
}

void PixelCanvas::BlendMask(CoverageMask& mask, std::span<const SegmentFrame> frames) {
  // Each touched pixel blended once, in the colour of the segment that covers it most.
  for (const CoverageMask::Run& run : mask.Runs()) {
    std::uint32_t* entries = mask.Entries(run.y, run.x0);
    std::uint32_t* row = Row(run.y);
    for (int x = run.x0; x < run.x1; ++x) {
      std::uint32_t& entry = entries[x - run.x0];
      if (entry == 0u) continue;
      const SegmentFrame& f = frames[CoverageMask::Shape(entry)];
      const std::uint32_t k = CoverageMask::Coverage(entry);
      if (k == 256u && f.ca == f.cb) {
        // The solid inside of a segment of one colour: one blend loop for the whole stretch.
        int end = x + 1;
        while (end < run.x1 && entries[end - run.x0] == entry) ++end;
        BlendColorRow(row + x, f.ca, end - x);
        std::fill(&entry, &entry + (end - x), 0u);
        x = end - 1;
        continue;
      }
      Put(row[x], Shade(f.ca, f.cb, k, CoverageMask::Along(entry)));
      entry = 0u;
    }
  }
}

}  // namespace engine::raster
