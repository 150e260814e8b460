/*
 * One device scan runs on the first query or rumble request, and its outcome, found or not, is
 * kept until the destructor closes the device and then shuts down the subsystem it came from.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

void SdlHaptics::Open() {
  // Set before the scan, so a scan that finds nothing is not repeated by later calls.
  looked_ = true;
  subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!subsystem_) return;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      haptic_ = haptic;
    } else if (haptic) {
      SDL_HapticClose(haptic);
    }
  }
}

SdlHaptics::~SdlHaptics() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHaptics::Available() {
  if (!looked_) Open();
  return haptic_ != nullptr;
}

void SdlHaptics::Vibrate(int milliseconds) {
  if (milliseconds <= 0 || !Available()) return;
  SDL_HapticRumblePlay(haptic_, 1.0f, static_cast<Uint32>(milliseconds));
}

}  // namespace engine::sdl
