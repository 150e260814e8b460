#pragma once
// Device vibration through SDL_Haptic: opens the first haptic device that can rumble and plays
// a full-strength rumble for the asked length. Without such a device vibrating does nothing.

#include <SDL2/SDL_haptic.h>

namespace engine::sdl {

class SdlHaptics {
 public:
  // Opens the haptic subsystem and the first rumble-capable device, if any.
  SdlHaptics();
  ~SdlHaptics();
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  bool Available() const { return haptic_ != nullptr; }
  // Rumbles for milliseconds (ignored when 0 or less, or without a device).
  void Vibrate(int milliseconds);

 private:
  SDL_Haptic* haptic_ = nullptr;
  bool subsystem_ = false;
};

}  // namespace engine::sdl
