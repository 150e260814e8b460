#include "platform/sdl/BitmapTextures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::sdl {
namespace {

// Orphans are looked for once the textures outnumber the live ones last found by this much
// (and twice as many), so the search costs a little per texture made.
constexpr std::size_t kFewest = 64;

}  // namespace

BitmapTextures::BitmapTextures(SDL_Renderer* renderer)
    : renderer_(renderer),
      premultiplied_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      sweepAt_(kFewest) {}

BitmapTextures::~BitmapTextures() {
  for (auto& [bitmap, entry] : textures_) {
    SDL_DestroyTexture(entry.texture);
  }
}

SDL_Texture* BitmapTextures::Get(const std::shared_ptr<const raster::Bitmap>& bitmap) {
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return nullptr;
  auto found = textures_.find(bitmap.get());
  if (found != textures_.end()) {
    // A live bitmap at this address is the one the texture was made of: no two live at once.
    if (!found->second.bitmap.expired()) return found->second.texture;
    SDL_DestroyTexture(found->second.texture);
    textures_.erase(found);
  }
  SDL_Texture* texture = Make(*bitmap);
  if (!texture) return nullptr;
  textures_.emplace(bitmap.get(), Entry{bitmap, texture});
  if (textures_.size() >= sweepAt_) {
    DropOrphans();
    sweepAt_ = std::max(kFewest, 2 * textures_.size());
  }
  return texture;
}

SDL_Texture* BitmapTextures::Make(const raster::Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return nullptr;
  if (SDL_SetTextureBlendMode(texture, premultiplied_) == 0) {
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    return texture;
  }
  // A renderer without custom blend modes blends straight alpha: undo the premultiplying.
  std::vector<std::uint32_t> straight(bitmap.pixels);
  for (std::uint32_t& p : straight) {
    const std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) continue;
    const auto undo = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    p = a << 24 | undo((p >> 16) & 0xFF) << 16 | undo((p >> 8) & 0xFF) << 8 | undo(p & 0xFF);
  }
  SDL_UpdateTexture(texture, nullptr, straight.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void BitmapTextures::DropOrphans() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.bitmap.expired()) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.texture);
    it = textures_.erase(it);
  }
}

}  // namespace engine::sdl
