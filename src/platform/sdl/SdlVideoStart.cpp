#include "platform/sdl/SdlVideoStart.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>

namespace engine::sdl {
namespace {

constexpr const char* kComposeVariable = "XCOMPOSEFILE";

// Sets an environment variable for its lifetime, then puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value, 1);
  }
  ~ScopedVariable() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

}  // namespace

bool SdlVideoStart::Start(std::string& error) {
  const ScopedVariable noCompose(kComposeVariable, "/dev/null");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace engine::sdl
