/*
 * Owns a 32-bit SDL surface, reads single pixels back from it and saves it through PngWriter.
 * Creation can fail and leave surface_ null, which PixelAt and SavePng check for themselves.
 */
#include "platform/raster/OffscreenTarget.h"

#include "platform/raster/PngWriter.h"

namespace engine::raster {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  // ARGB with red in the third byte: the layout the software canvas draws on.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

OffscreenTarget::~OffscreenTarget() {
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Color OffscreenTarget::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return SDL_Color{0, 0, 0, 0};
  // pitch is the length of a row in bytes and may be more than width * 4, so rows must be stepped
  // by it.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
  SDL_Color color;
  SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

std::string OffscreenTarget::SavePng(const std::string& path) const {
  if (!surface_) return "no offscreen surface";
  return PngWriter::Write(surface_, path);
}

}  // namespace engine::raster
