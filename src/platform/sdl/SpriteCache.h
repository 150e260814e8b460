#pragma once
// Loads sprite images (PNG) by name from one folder into textures of one renderer. Names are plain
// file stems; anything with a path part is refused, so a name can never reach outside the folder.

#include <SDL2/SDL_render.h>

#include <map>
#include <string>
#include <string_view>

namespace engine::sdl {

class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, std::string folder);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The texture of <folder>/<name>.png, or null (logged once per name) when it does not load.
  SDL_Texture* Get(std::string_view name);

 private:
  SDL_Renderer* renderer_;
  std::string folder_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace engine::sdl
