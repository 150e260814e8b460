#pragma once
// Keeps rendered text as textures of one renderer, so a label that does not change costs one copy
// a frame instead of a glyph run. Emptied wholesale when it grows past its limit.

#include "platform/sdl/FontCache.h"

#include <SDL2/SDL_render.h>

#include <string>
#include <unordered_map>

namespace engine::sdl {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class TextTextureCache {
 public:
  TextTextureCache(SDL_Renderer* renderer, FontCache& fonts, size_t limit = 512);
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  // The white text of utf8 in asset at pixelSize (tint it with colour mod); texture null if none.
  TextTexture Get(std::string_view utf8, std::string_view asset, int pixelSize);
  void Clear();
  size_t Size() const { return entries_.size(); }

 private:
  SDL_Renderer* renderer_;
  FontCache& fonts_;
  size_t limit_;
  std::unordered_map<std::string, TextTexture> entries_;
};

}  // namespace engine::sdl
