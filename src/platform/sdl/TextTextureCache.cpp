/*
 * Get returns a stored texture with its size, or renders the text in white, uploads it and stores
 * the result, including an empty one when that fails. The cache owns the textures, so the renderer
 * must outlive it.
 */
#include "platform/sdl/TextTextureCache.h"

namespace engine::sdl {

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, FontCache& fonts, size_t limit)
    : renderer_(renderer), fonts_(fonts), limit_(limit) {}

TextTextureCache::~TextTextureCache() { Clear(); }

void TextTextureCache::Clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}

TextTexture TextTextureCache::Get(std::string_view utf8, std::string_view asset, int pixelSize) {
  if (utf8.empty()) return {};
  std::string key = std::string(asset) + '\x1f' + std::to_string(pixelSize) + '\x1f' + std::string(utf8);
  auto found = entries_.find(key);
  if (found != entries_.end()) return found->second;
  // Clearing destroys textures handed out earlier, so a caller should draw with one before asking
  // for the next text. It comes before rendering, so the new entry survives.
  if (entries_.size() >= limit_) Clear();

  TextTexture entry;
  if (TTF_Font* font = fonts_.Get(asset, pixelSize)) {
    const std::string text(utf8);
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }
  entries_.emplace(std::move(key), entry);
  return entry;
}

}  // namespace engine::sdl
