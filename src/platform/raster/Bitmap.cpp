/*
 * Turns colours and SDL surfaces into premultiplied pixels and indexes, row by row, what a copy
 * may skip or fill. FromSurface leaves solid and spans unset, so IndexSpans has to run once the
 * pixels are final; a later write to them leaves the spans out of date.
 */
#include "platform/raster/Bitmap.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>

namespace engine::raster {

// Alpha stays a float until the end, so each channel is rounded once: red 200 with alpha 128 at
// coverage 0.5 gives a = 64 and red 50.2, stored as 50.
std::uint32_t Bitmap::Premultiplied(SDL_Color color, float coverage) {
  const float a = std::clamp(coverage, 0.0f, 1.0f) * static_cast<float>(color.a);
  const auto scaled = [a](Uint8 channel) {
    return static_cast<std::uint32_t>(std::lround(static_cast<float>(channel) * a / 255.0f));
  };
  return static_cast<std::uint32_t>(std::lround(a)) << 24 | scaled(color.r) << 16 | scaled(color.g) << 8 |
         scaled(color.b);
}

void Bitmap::IndexSpans(std::uint32_t solidPixel) {
  solid = solidPixel;
  spans.assign(static_cast<std::size_t>(height), RowSpan{});
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
    RowSpan& span = spans[static_cast<std::size_t>(y)];
    int begin = 0;
    while (begin < width && row[begin] == 0u) ++begin;
    // A wholly clear row has begin == width here, so its span ends up empty at the right edge.
    int end = width;
    while (end > begin && row[end - 1] == 0u) --end;
    span.begin = begin;
    span.end = end;
    span.solidBegin = span.solidEnd = begin;
    if (solidPixel == 0u) continue;
    for (int x = begin; x < end;) {
      if (row[x] != solidPixel) {
        ++x;
        continue;
      }
      int runEnd = x;
      while (runEnd < end && row[runEnd] == solidPixel) ++runEnd;
      // The strict comparison keeps the leftmost of equally long runs.
      if (runEnd - x > span.solidEnd - span.solidBegin) {
        span.solidBegin = x;
        span.solidEnd = runEnd;
      }
      x = runEnd;
    }
  }
}

std::shared_ptr<Bitmap> Bitmap::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  auto bitmap = std::make_shared<Bitmap>(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may exceed four times the width, so the row is found before the
    // cast to pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      if (a == 0) continue;
      if (a == 255) {
        bitmap->At(x, y) = p;
        continue;
      }
      // Adding 127 rounds to nearest: 101 at alpha 128 is 50.7 and becomes 51, not 50.
      const auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      bitmap->At(x, y) = a << 24 | mul((p >> 16) & 0xFF) << 16 | mul((p >> 8) & 0xFF) << 8 | mul(p & 0xFF);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return bitmap;
}

}  // namespace engine::raster
