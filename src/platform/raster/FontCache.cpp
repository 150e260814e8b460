/*
 * Turns an asset name and a pixel size into an open SDL_ttf font, opened once per pair and held
 * until the cache is destroyed. Get looks the pair up in the map and asks ResolvePath for a file
 * only on a miss; Measure goes through Get, so measuring can open a font too. The constructor
 * keeps the outcome of TTF_Init in ready_, and without it Get gives null and Measure {0, 0}.
 */
#include "platform/raster/FontCache.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <filesystem>

namespace engine::raster {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kDefaultFont = "DejaVuSans";
// Other installed families an asset name may come from (file name without extension).
constexpr const char* kFontFiles[] = {"/usr/share/fonts/truetype/dejavu/%.ttf", "/usr/share/fonts/truetype/comfortaa/%.ttf",
                                      "/usr/share/fonts/opentype/inter/%.otf"};

bool PlainName(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

}  // namespace

FontCache::FontCache() {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Write(std::string("Fonts unavailable: ") + TTF_GetError());
}

FontCache::~FontCache() {
  // Fonts have to be closed before TTF_Quit; null entries are opens that failed.
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ready_) TTF_Quit();
}

std::string FontCache::ResolvePath(std::string_view asset) {
  std::string name(asset);
  // "Inter.otf" becomes "Inter"; a bare ".ttf" is left whole and then refused by PlainName for its
  // dot.
  if (name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".otf"))) name.resize(name.size() - 4);
  if (PlainName(name)) {
    for (const std::string_view pattern : kFontFiles) {
      std::string path(pattern);
      path.replace(path.find('%'), 1, name);
      std::error_code error;
      if (std::filesystem::exists(path, error)) return path;
    }
  }
  return std::string(kFontDir) + kDefaultFont + ".ttf";
}

TTF_Font* FontCache::Get(std::string_view asset, int pixelSize) {
  if (!ready_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  // Keyed by the clamped size, so requests for 600 and 900 pixels share the 512 entry.
  auto key = std::make_pair(std::string(asset), pixelSize);
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  TTF_Font* font = TTF_OpenFont(ResolvePath(asset).c_str(), pixelSize);
  if (!font) Log::Write("Font " + ResolvePath(asset) + " does not open: " + TTF_GetError());
  // A failed open is stored as null as well, so it is logged once per key and not tried again.
  fonts_.emplace(std::move(key), font);
  return font;
}

std::pair<int, int> FontCache::Measure(std::string_view utf8, std::string_view asset, int pixelSize) {
  if (utf8.empty()) return {0, 0};
  TTF_Font* font = Get(asset, pixelSize);
  if (!font) return {0, 0};
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0) return {0, 0};
  return {width, height};
}

}  // namespace engine::raster
