#pragma once
// Reads sprite image files with SDL_image, which is loaded the first time a sprite is rather
// than with the program: it brings the JPEG, TIFF and WebP libraries along, and a scene that
// draws no sprite should not wait for them at start-up.

#include <SDL2/SDL_surface.h>

#include <string>
#include <string_view>

namespace engine::raster {

class SpriteFile {
 public:
  // The image at path as a new surface (the caller frees it), or null with error saying why.
  static SDL_Surface* Load(const std::string& path, std::string& error);
  // Whether name is a plain file stem; anything with a path part is refused, so a name can never
  // reach outside the sprite folder.
  static bool ValidName(std::string_view name);
};

}  // namespace engine::raster
