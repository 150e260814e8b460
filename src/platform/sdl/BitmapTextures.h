#pragma once
// The GPU copies of the raster layer's bitmaps (text lines), one texture per bitmap for one
// renderer, made on first use. A texture lives as long as its bitmap: those whose bitmap is gone
// are freed as new ones come, so a label that changes every frame keeps the textures as flat as
// the bitmap cache keeps the pixels.

#include "platform/raster/Bitmap.h"

#include <SDL2/SDL_render.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine::sdl {

class BitmapTextures {
 public:
  explicit BitmapTextures(SDL_Renderer* renderer);
  ~BitmapTextures();
  BitmapTextures(const BitmapTextures&) = delete;
  BitmapTextures& operator=(const BitmapTextures&) = delete;

  // The texture showing bitmap (its premultiplied pixels blended as such), or null when the
  // renderer cannot make one.
  SDL_Texture* Get(const std::shared_ptr<const raster::Bitmap>& bitmap);
  // Textures held, those of bitmaps gone and not yet freed included.
  std::size_t Count() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const raster::Bitmap> bitmap;  // expired: its address may be another bitmap's now
    SDL_Texture* texture;
  };
  SDL_Texture* Make(const raster::Bitmap& bitmap);
  // Frees the textures of bitmaps gone.
  void DropOrphans();

  SDL_Renderer* renderer_;
  SDL_BlendMode premultiplied_;
  std::unordered_map<const raster::Bitmap*, Entry> textures_;
  std::size_t sweepAt_;  // the count at which orphans are looked for next
};

}  // namespace engine::sdl
