#pragma once
// Keeps rendered lines of text as bitmaps already in their colour, so a label that does not
// change costs one copy a frame and no glyph run or colour modulation. Bounded in bytes, least
// recently used out first: a label that changes every frame keeps memory flat.

#include "platform/raster/BitmapCache.h"
#include "platform/raster/FontCache.h"

#include <memory>
#include <string_view>

namespace engine::raster {

class TextBitmapCache {
 public:
  static constexpr std::size_t kDefaultBudget = 24u << 20;

  explicit TextBitmapCache(FontCache& fonts, std::size_t budgetBytes = kDefaultBudget);

  // utf8 set in asset at pixelSize in color, or null for empty text or when no font opens.
  std::shared_ptr<const Bitmap> Get(std::string_view utf8, std::string_view asset, int pixelSize, SDL_Color color);
  const BitmapCache& Cache() const { return cache_; }

 private:
  FontCache& fonts_;
  BitmapCache cache_;
};

}  // namespace engine::raster
