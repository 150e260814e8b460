// Preloaded into the game by bench/engine/startup.sh: notes when the window first puts a frame
// on screen (the first present of either renderer), as nanoseconds of the realtime clock, in the
// file named by GLOSSRING_FIRST_PRESENT_FILE. The script subtracts the moment it started the
// game, so the figure is the wait a player sees, whatever the program does after it.

#include <SDL2/SDL.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::atomic<bool> noted{false};

void NoteFirstPresent() {
  if (noted.exchange(true)) return;
  const char* file = std::getenv("GLOSSRING_FIRST_PRESENT_FILE");
  if (file == nullptr) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (FILE* out = std::fopen(file, "w")) {
    std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fclose(out);
  }
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = next(window);
  NoteFirstPresent();
  return result;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
  NoteFirstPresent();
}
