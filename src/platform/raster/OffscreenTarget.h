#pragma once
// A full-size ARGB surface for the software canvas: frames drawn here need no
// display, no GPU and no video driver, and can be written out as PNG files for CI screenshots.

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_surface.h>

#include <string>

namespace engine::raster {

class OffscreenTarget {
 public:
  // A surface of width x height pixels; Valid() says whether it could be made.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  bool Valid() const { return surface_ != nullptr; }
  SDL_Surface* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at (x, y) as RGBA; transparent black outside the surface.
  SDL_Color PixelAt(int x, int y) const;
  // Writes the surface as a PNG; an empty string on success, else the reason.
  [[nodiscard]] std::string SavePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine::raster
