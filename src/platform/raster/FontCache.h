#pragma once
// Opens TrueType fonts by asset name and pixel size and keeps them open. Asset names map to the
// DejaVu files (Latin and Cyrillic); an unknown name falls back to DejaVu Sans so text always shows.
// Also measures text, which is what label truncation needs.

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine::raster {

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font for asset at pixelSize (clamped to 1..512), or null when no font file opens at all.
  TTF_Font* Get(std::string_view asset, int pixelSize);
  // Width and height in pixels of utf8 set in asset at pixelSize; {0,0} for empty text or no font.
  std::pair<int, int> Measure(std::string_view utf8, std::string_view asset, int pixelSize);
  // The file an asset name stands for; names with path parts are not followed.
  static std::string ResolvePath(std::string_view asset);

 private:
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  bool ready_ = false;
};

}  // namespace engine::raster
