/*
 * The constructor saves and overrides one environment variable, Start brings SDL up under that
 * override, and Restore puts back what was there before.
 */
#include "platform/sdl/SdlVideoStart.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine::sdl {
namespace {

constexpr const char* kComposeVariable = "XCOMPOSEFILE";

}  // namespace

SdlVideoStart::SdlVideoStart() {
  if (const char* old = std::getenv(kComposeVariable)) previous_ = old;
  setenv(kComposeVariable, "/dev/null", 1);
}

bool SdlVideoStart::Start(std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

void SdlVideoStart::Restore() {
  if (restored_) return;
  restored_ = true;
  // An unset variable is not the same as an empty one, so absence is restored by unsetting.
  if (previous_) {
    setenv(kComposeVariable, previous_->c_str(), 1);
  } else {
    unsetenv(kComposeVariable);
  }
}

}  // namespace engine::sdl
