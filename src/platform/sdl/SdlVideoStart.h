#pragma once
// Starts SDL's video and event subsystems, and only those (sound has its own device; haptic
// devices are looked for on the first vibration), skipping set-up the game has no use for.
//
// The game reads no typed text, only pointer input and the back key, yet on X11 SDL opens an
// input method and Xlib's parses the locale's whole compose table for it: thousands of lines,
// about half of SDL's start-up. While SDL starts, that table is an empty file, and the variable
// is as it was once SDL is up; keys and key names do not depend on it.

#include <string>

namespace engine::sdl {

class SdlVideoStart {
 public:
  // True when SDL's video is up; otherwise error says why.
  static bool Start(std::string& error);
};

}  // namespace engine::sdl
