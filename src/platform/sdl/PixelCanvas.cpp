#include "platform/sdl/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::sdl {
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
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const SDL_FPoint corner : {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y},
                                  SDL_FPoint{dst.x, dst.y + dst.h}, SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
    const float ox = corner.x - px;
    const float oy = corner.y - py;
    const float tx = px + ox * c - oy * s;
    const float ty = py + ox * s + oy * c;
    minX = std::min(minX, tx), maxX = std::max(maxX, tx), minY = std::min(minY, ty), maxY = std::max(maxY, ty);
  }
  const int x0 = std::max(left_, ToPixel(std::floor(minX)) - 1);
  const int y0 = std::max(top_, ToPixel(std::floor(minY)) - 1);
  const int x1 = std::min(right_, ToPixel(std::ceil(maxX)) + 1);
  const int y1 = std::min(bottom_, ToPixel(std::ceil(maxY)) + 1);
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

void PixelCanvas::DrawSegment(const Segment& g) {
  const float dx = g.b.x - g.a.x;
  const float dy = g.b.y - g.a.y;
  const float length = std::hypot(dx, dy);
  if (!(length > 1e-4f) || !std::isfinite(length)) return;
  const float ux = dx / length;
  const float uy = dy / length;
  const float reach = std::max(g.radiusA, g.radiusB) + 1.0f;
  const int y0 = std::max(top_, ToPixel(std::floor(std::min(g.a.y, g.b.y) - reach)));
  const int y1 = std::min(bottom_, ToPixel(std::ceil(std::max(g.a.y, g.b.y) + reach)));
  const float boxX0 = std::min(g.a.x, g.b.x) - reach;
  const float boxX1 = std::max(g.a.x, g.b.x) + reach;
  const std::uint32_t ca = Bitmap::Premultiplied(g.colorA);
  const std::uint32_t cb = Bitmap::Premultiplied(g.colorB);
  const bool uniform = ca == cb;
  for (int y = y0; y < y1; ++y) {
    const float fy = static_cast<float>(y) + 0.5f - g.a.y;
    // Only the pixels of this row within reach of the segment's line need a look.
    float from = boxX0;
    float to = boxX1;
    if (std::fabs(uy) > 1e-4f) {
      // Distance to the line is |fx * uy - fy * ux|; it stays within reach on this interval.
      const float e0 = (fy * ux - reach) / uy;
      const float e1 = (fy * ux + reach) / uy;
      from = std::max(from, g.a.x + std::min(e0, e1));
      to = std::min(to, g.a.x + std::max(e0, e1));
    }
    const int x0 = std::max(left_, ToPixel(std::floor(from)));
    const int x1 = std::min(right_, ToPixel(std::ceil(to)) + 1);
    if (x0 >= x1) continue;
    std::uint32_t* row = Row(y);
    const auto pixels = [&](int from, int to) {
      for (int x = from; x < to; ++x) {
        const float fx = static_cast<float>(x) + 0.5f - g.a.x;
        const float along = fx * ux + fy * uy;
        const float across = std::fabs(fx * uy - fy * ux);
        float outside;  // signed distance to the edge, negative inside
        if (along < 0.0f) {
          outside = g.roundA ? std::hypot(fx, fy) - g.radiusA : std::max(across - g.radiusA, -along);
        } else if (along > length) {
          outside =
              g.roundB ? std::hypot(fx - dx, fy - dy) - g.radiusB : std::max(across - g.radiusB, along - length);
        } else {
          outside = across - (g.radiusA + (g.radiusB - g.radiusA) * along / length);
        }
        const float coverage = 0.5f - outside;
        if (coverage <= 0.0f) continue;
        const float t = std::clamp(along / length, 0.0f, 1.0f);
        const auto tk = static_cast<std::uint32_t>(t * 256.0f);
        std::uint32_t color = ca == cb ? ca : Scale(ca, 256u - tk) + Scale(cb, tk);
        if (coverage < 1.0f) color = Scale(color, static_cast<std::uint32_t>(coverage * 256.0f));
        row[x] = (color >> 24) == 255 ? color : Over(color, row[x]);
      }
    };
    // A line of one colour is solid well inside its edges: that run is one fill.
    const auto [inner0, inner1] = uniform ? InnerRun(g, ux, uy, length, fy) : std::pair<int, int>{0, 0};
    const int solid0 = std::clamp(inner0, x0, x1);
    const int solid1 = std::clamp(inner1, solid0, x1);
    pixels(x0, solid0);
    if ((ca >> 24) == 255u) {
      std::fill(row + solid0, row + solid1, ca);
    } else {
      BlendColorRow(row + solid0, ca, solid1 - solid0);
    }
    pixels(solid1, x1);
  }
}

}  // namespace engine::sdl
