/*
 * Get answers from a map of names to textures and goes to the disk just for a name it has not met:
 * the name is checked, the file decoded to a surface, the surface turned into a texture. The map
 * owns the textures and the destructor destroys them, so the renderer must outlive this object and
 * callers must not free what they get.
 */
#include "platform/sdl/SpriteCache.h"

#include "platform/base/Log.h"
#include "platform/sdl/SpriteFile.h"

#include <algorithm>

namespace engine::sdl {

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SpriteCache::~SpriteCache() {
  for (auto& [name, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

// "hero.run-2" passes; "", ".hidden", "a/b" and "a..b" do not.
bool SpriteCache::ValidName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  }) && name.find("..") == std::string_view::npos;
}

SDL_Texture* SpriteCache::Get(std::string_view name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  if (!ValidName(name)) {
    Log::Write("Sprite name refused: " + std::string(name));
  } else {
    const std::string path = folder_ + "/" + std::string(name) + ".png";
    std::string error;
    if (SDL_Surface* surface = SpriteFile::Load(path, error)) {
      texture = SDL_CreateTextureFromSurface(renderer_, surface);
      if (!texture) error = SDL_GetError();
      SDL_FreeSurface(surface);
    }
    if (!texture) Log::Write("Sprite " + path + " does not load: " + error);
  }
  // Null is stored too, so a failed name is not tried again.
  textures_.emplace(std::string(name), texture);
  return texture;
}

}  // namespace engine::sdl
