#pragma once
// Draws straight into the pixels of a 32-bit surface with red, green and blue in the low three
// bytes (ARGB8888, or XRGB8888 as window surfaces are): solid and translucent rectangles, bitmap
// copies, scaled and turned bitmaps, and anti-aliased thick line segments. Blending works on
// premultiplied pixels, two channels per multiply, in loops the compiler can vectorise; this is
// the software path that keeps a full 1080x1920 frame within a few milliseconds.

#include "platform/raster/Bitmap.h"
#include "platform/raster/CoverageMask.h"

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <span>

namespace engine::raster {

// One thick segment from a to b: radii (half widths) and colours at each end; a round end
// reaches past its point by the radius, a flat end stops at the point.
struct Segment {
  SDL_FPoint a{};
  SDL_FPoint b{};
  float radiusA = 0.5f;
  float radiusB = 0.5f;
  SDL_Color colorA{255, 255, 255, 255};
  SDL_Color colorB{255, 255, 255, 255};
  bool roundA = true;
  bool roundB = true;
};

class PixelCanvas {
 public:
  // Draws on surface, which must stay alive and keep its size while this canvas is used.
  explicit PixelCanvas(SDL_Surface* surface);

  // Whether surface has a layout this canvas can draw on.
  static bool Supports(const SDL_Surface* surface);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Limits every later drawing to rect (within the surface); the whole surface when rect covers it.
  void SetClip(SDL_Rect rect);
  SDL_Rect Clip() const { return SDL_Rect{left_, top_, right_ - left_, bottom_ - top_}; }

  // Fills rect (clipped to the surface); opaque colours overwrite, others blend.
  void Fill(SDL_Rect rect, SDL_Color color);
  // Blends the part src of bitmap with its top left at (x, y).
  void Blit(const Bitmap& bitmap, SDL_Rect src, int x, int y);
  // Blends bitmap stretched over dst and turned clockwise by degrees about pivot (relative to
  // dst's top left), sampled bilinearly so edges stay smooth.
  void BlitTransformed(const Bitmap& bitmap, SDL_FRect dst, float degrees, SDL_FPoint pivot);
  // Blends one anti-aliased thick segment.
  void DrawSegment(const Segment& segment);
  // Blends segments as one shape: each pixel takes the largest coverage any of them gives it, in
  // that segment's colour there, and is blended once, so a translucent line is as even where its
  // segments meet as along them. mask is scratch space, kept by the caller between lines.
  void DrawSegments(std::span<const Segment> segments, CoverageMask& mask);

  // What the segment loops work out once per segment (PixelCanvas.cpp).
  struct SegmentFrame;

  // premultiplied source s over destination d.
  static std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t inv = 255u - (s >> 24);
    std::uint32_t rb = (d & 0x00FF00FFu) * inv + 0x00800080u;
    std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return s + rb + ag;
  }

 private:
  struct MaskedColumns;
  void BlendSegment(const Segment& segment);
  void DrawSegmentGroup(std::span<const Segment> segments, CoverageMask& mask);
  // Row y of one segment: its pixels blended, but for the masked columns (kMasked), which are marked.
  template <bool kMasked>
  void DrawSegmentRow(const Segment& segment, const SegmentFrame& frame, int y, const MaskedColumns& masked);
  // Blends every pixel the group marked in mask once, in the colour of the segment covering it
  // most, and leaves the mask empty.
  void BlendMask(CoverageMask& mask, std::span<const SegmentFrame> frames);
  std::uint32_t* Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
  }

  SDL_Surface* surface_;
  int width_;
  int height_;
  // The clip: pixels drawn lie in [left_, right_) x [top_, bottom_).
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
};

}  // namespace engine::raster
