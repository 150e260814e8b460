#pragma once
// Device vibration through SDL_Haptic: the first haptic device that can rumble plays a
// full-strength rumble for the asked length. Devices are looked for on the first vibration, not
// at start-up, so a window opens without scanning input devices. Without such a device
// vibrating does nothing.

#include <SDL2/SDL_haptic.h>

namespace engine::sdl {

class SdlHaptics {
 public:
  SdlHaptics() = default;
  ~SdlHaptics();
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  // Whether a rumble-capable device is there (looks for one the first time).
  bool Available();
  // Rumbles for milliseconds (ignored when 0 or less, or without a device).
  void Vibrate(int milliseconds);

 private:
  void Open();

  SDL_Haptic* haptic_ = nullptr;
  bool subsystem_ = false;
  bool looked_ = false;
};

}  // namespace engine::sdl
