#pragma once
// Writes a 32-bit surface (red in the third byte) as an RGBA PNG with zlib at its fastest
// setting, bands of rows deflated in parallel: screenshots are written often by the driver and
// CI, and the default level spends most of its time squeezing out a few per cent.

#include <SDL2/SDL_surface.h>

#include <string>

namespace engine::raster {

class PngWriter {
 public:
  // An empty string on success, else the reason.
  [[nodiscard]] static std::string Write(const SDL_Surface* surface, const std::string& path);
};

}  // namespace engine::raster
