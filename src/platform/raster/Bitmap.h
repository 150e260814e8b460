#pragma once
// An image in memory as premultiplied ARGB pixels (0xAARRGGBB, colour already multiplied by
// alpha), the form the software canvas blends fastest.

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_surface.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::raster {

struct Bitmap {
  // Where a row has anything to draw: pixels outside [begin, end) are clear, and those in
  // [solidBegin, solidEnd) all equal the bitmap's solid pixel, so copies skip the one and fill
  // the other without reading the bitmap.
  struct RowSpan {
    int begin = 0;
    int end = 0;
    int solidBegin = 0;
    int solidEnd = 0;
  };

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t solid = 0;
  std::vector<RowSpan> spans;  // one a row once IndexSpans ran; empty: every pixel is read

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x]; }
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  // Memory the pixels take (what a cache budget counts).
  std::size_t Bytes() const { return pixels.size() * sizeof(std::uint32_t) + sizeof(Bitmap); }

  // Finds each row's span and its longest run of solidPixel (see RowSpan).
  void IndexSpans(std::uint32_t solidPixel);

  // colour at coverage (0..1) as one premultiplied pixel.
  static std::uint32_t Premultiplied(SDL_Color color, float coverage = 1.0f);
  // A bitmap of an ARGB8888 surface with straight alpha (what SDL_ttf and SDL_image give).
  static std::shared_ptr<Bitmap> FromSurface(SDL_Surface* surface);
};

}  // namespace engine::raster
