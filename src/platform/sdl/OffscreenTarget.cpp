/*
 * Draws in memory through a software renderer whose pixels land in surface_, from which PixelAt
 * and SavePng read. If the surface cannot be made, PixelAt gives transparent black and SavePng a
 * message.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <SDL2/SDL_image.h>

namespace engine::sdl {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Color OffscreenTarget::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return SDL_Color{0, 0, 0, 0};
  // Rows are pitch bytes apart, which may be more than width * 4.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
  SDL_Color color;
  SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

std::string OffscreenTarget::SavePng(const std::string& path) const {
  if (!surface_) return "no offscreen surface";
  if (IMG_SavePNG(surface_, path.c_str()) != 0) return std::string("cannot write ") + path + ": " + IMG_GetError();
  return {};
}

}  // namespace engine::sdl
