#pragma once
// Starts SDL's video and event subsystems, and only those (sound has its own device; haptic
// devices are looked for on the first vibration), skipping set-up the game has no use for.
//
// The game reads no typed text, only pointer input and the back key, yet on X11 SDL opens an
// input method and Xlib's parses the locale's whole compose table for it: thousands of lines,
// about half of SDL's start-up. While SDL starts, that table is an empty file, and the variable
// is put back afterwards; keys and key names do not depend on it.
//
// Changing the environment is not safe while another thread may read it, so the table is set
// aside when this is made and put back by Restore (or at the end), and the caller makes and
// restores it while no other thread of its own runs.

#include <optional>
#include <string>

namespace engine::sdl {

class SdlVideoStart {
 public:
  SdlVideoStart();
  ~SdlVideoStart() { Restore(); }
  SdlVideoStart(const SdlVideoStart&) = delete;
  SdlVideoStart& operator=(const SdlVideoStart&) = delete;

  // True when SDL's video is up; otherwise error says why.
  bool Start(std::string& error);
  // Puts the compose table's variable back as it was (once; later calls do nothing).
  void Restore();

 private:
  bool restored_ = false;
  std::optional<std::string> previous_;
};

}  // namespace engine::sdl
