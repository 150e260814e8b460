// Starting SDL's video leaves the environment as it found it: the compose table is set aside
// only until it is put back.
#include "platform/sdl/SdlVideoStart.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::sdl {
namespace {

std::optional<std::string> Variable() {
  const char* value = std::getenv("XCOMPOSEFILE");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(SdlVideoStart, StartsVideoAndPutsTheComposeVariableBack) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  for (const std::optional<std::string>& before : {std::optional<std::string>{}, std::optional<std::string>("mine")}) {
    if (before) {
      setenv("XCOMPOSEFILE", before->c_str(), 1);
    } else {
      unsetenv("XCOMPOSEFILE");
    }
    std::string error;
    {
      SdlVideoStart video;
      EXPECT_EQ(Variable(), std::optional<std::string>("/dev/null")) << "set aside while SDL starts";
      ASSERT_TRUE(video.Start(error)) << error;
      EXPECT_TRUE(SDL_WasInit(SDL_INIT_VIDEO));
      video.Restore();
      EXPECT_EQ(Variable(), before);
    }
    EXPECT_EQ(Variable(), before) << "restored once only";
    SDL_Quit();
  }
  unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace engine::sdl
