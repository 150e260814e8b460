#pragma once
// Reads sprite image files with SDL_image, which is loaded the first time a sprite is rather
// than with the program: it brings the JPEG, TIFF and WebP libraries along, and a scene that
// draws no sprite should not wait for them at start-up.

#include <SDL2/SDL_surface.h>

#include <string>

namespace engine::sdl {

class SpriteFile {
 public:
  // The image at path as a new surface (the caller frees it), or null with error saying why.
  static SDL_Surface* Load(const std::string& path, std::string& error);
};

}  // namespace engine::sdl
