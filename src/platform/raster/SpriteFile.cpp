#include "platform/raster/SpriteFile.h"

#include <SDL2/SDL_error.h>

#include <dlfcn.h>

#include <algorithm>

namespace engine::raster {

bool SpriteFile::ValidName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  }) && name.find("..") == std::string_view::npos;
}

namespace {

// The shared object's name with its ABI version, as SDL_image's package installs it.
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

using LoadFunction = SDL_Surface* (*)(const char*);

// IMG_Load, or null when SDL_image cannot be loaded; looked up once. The library stays loaded.
LoadFunction Loader() {
  static const LoadFunction load = [] {
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    return handle ? reinterpret_cast<LoadFunction>(dlsym(handle, "IMG_Load")) : nullptr;
  }();
  return load;
}

}  // namespace

SDL_Surface* SpriteFile::Load(const std::string& path, std::string& error) {
  const LoadFunction load = Loader();
  if (!load) {
    error = std::string(kLibrary) + " cannot be loaded";
    return nullptr;
  }
  SDL_Surface* surface = load(path.c_str());
  if (!surface) error = SDL_GetError();
  return surface;
}

}  // namespace engine::raster
