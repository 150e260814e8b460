/*
 * Serves a line of text as a bitmap already in its colour, rendering it only when the cache has
 * none. The font, size, colour and text together make the key, so changing one of them gives
 * another entry. On a miss the font comes from fonts_, SDL_ttf draws the line, and the pixels are
 * faded by the colour's alpha before they are cached.
 */
#include "platform/raster/TextBitmapCache.h"

#include <string>

namespace engine::raster {

TextBitmapCache::TextBitmapCache(FontCache& fonts, std::size_t budgetBytes) : fonts_(fonts), cache_(budgetBytes) {}

std::shared_ptr<const Bitmap> TextBitmapCache::Get(std::string_view utf8, std::string_view asset, int pixelSize,
                                                   SDL_Color color) {
  if (utf8.empty()) return nullptr;
  std::string key;
  key.reserve(asset.size() + utf8.size() + 24);
  key.append(asset).append(1, '\x1f').append(std::to_string(pixelSize)).append(1, '\x1f');
  // The colour goes in as four raw bytes, a fixed length, so the text after it needs no separator.
  key.append({static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b),
              static_cast<char>(color.a)});
  key.append(utf8);
  // A null result counts as a miss, so a line that could not be rendered is tried again.
  if (auto found = cache_.Find(key)) return found;
  std::shared_ptr<Bitmap> bitmap;
  if (TTF_Font* font = fonts_.Get(asset, pixelSize)) {
    const std::string text(utf8);
    // Rendered opaque in the colour; the colour's alpha is folded in below.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    bitmap = Bitmap::FromSurface(surface);
    if (surface) SDL_FreeSurface(surface);
    if (bitmap && color.a != 255) {
      for (std::uint32_t& pixel : bitmap->pixels) {
        // Rounds to the nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha
        // is scaled along with the colours to keep the pixel premultiplied.
        const auto scale = [&color](std::uint32_t channel) { return (channel * color.a + 127) / 255; };
        pixel = scale(pixel >> 24) << 24 | scale((pixel >> 16) & 0xFF) << 16 | scale((pixel >> 8) & 0xFF) << 8 |
                scale(pixel & 0xFF);
      }
    }
  }
  // Glyph insides are the colour itself; copies skip the clear margins around them.
  if (bitmap) bitmap->IndexSpans(Bitmap::Premultiplied(color));
  cache_.Put(key, bitmap);
  return bitmap;
}

}  // namespace engine::raster
