#pragma once
// Why a sound file could not be loaded, naming the file.

#include <string>

namespace engine {

struct AudioLoadError {
  std::string message;  // e.g. "sounds/click.wav: File contains data in an unknown format."

  std::string ToString() const { return message; }
};

}  // namespace engine
