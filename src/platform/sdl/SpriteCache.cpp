/*
 * Loads a sprite the first time its name is asked for and keeps the outcome, texture or failure,
 * until the cache is destroyed.
 */
#include "platform/sdl/SpriteCache.h"

#include "platform/base/Log.h"
#include "platform/raster/SpriteFile.h"

#include <algorithm>

namespace engine::sdl {

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

// Must run before the renderer is destroyed, since SDL frees a renderer's textures along with it.
SpriteCache::~SpriteCache() {
  for (auto& [name, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* SpriteCache::Get(std::string_view name) {
  auto found = textures_.find(name);
  // May be a remembered null: a file added after a failed load is not picked up.
  if (found != textures_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  if (!raster::SpriteFile::ValidName(name)) {
    Log::Write("Sprite name refused: " + std::string(name));
  } else {
    const std::string path = folder_ + "/" + std::string(name) + ".png";
    std::string error;
    if (SDL_Surface* surface = raster::SpriteFile::Load(path, error)) {
      texture = SDL_CreateTextureFromSurface(renderer_, surface);
      if (!texture) error = SDL_GetError();
      // The texture holds its own copy of the pixels.
      SDL_FreeSurface(surface);
    }
    if (!texture) Log::Write("Sprite " + path + " does not load: " + error);
  }
  textures_.emplace(std::string(name), texture);
  return texture;
}

}  // namespace engine::sdl
