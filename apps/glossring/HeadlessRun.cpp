/*
 * Builds the scene in a world on the simulated clock, then takes one of two paths. With --drive
 * the driver answers standard input until its Run returns; without it a loop steps a set number of
 * frames and may save a screenshot. Both paths use the same screenshot function, which stays empty
 * in a build without SDL.
 */
#include "HeadlessRun.h"

#include "AssetPaths.h"
#include "SceneChoice.h"

#include "platform/base/Log.h"
#include "platform/headless/SceneCommands.h"

#ifdef GLOSSRING_HAS_SDL
#include "platform/sdl/FontMetricsHook.h"
#include "platform/sdl/OffscreenRenderer.h"
#endif

#include <iostream>
#include <memory>

namespace app {

int HeadlessRun::Run(const AppOptions& options) {
  engine::World world(engine::World::ClockKind::Simulated);
  world.GetApplication().SetPlatform("Headless");
#ifdef GLOSSRING_HAS_SDL
  // Real font metrics and an offscreen renderer, so screenshots and truncation match the window.
  engine::sdl::FontCache fonts;
  engine::sdl::FontMetricsHook metrics(fonts);
  engine::sdl::OffscreenRenderer offscreen(fonts, AssetPaths::SpriteFolder());
  const engine::headless::SceneCommands::Screenshot screenshot = [&offscreen, &world](const std::string& file) {
    return offscreen.Screenshot(world, file);
  };
#else
  const engine::headless::SceneCommands::Screenshot screenshot;
#endif
  // The driver exists before the scene is built, so `log` also answers what start-up wrote.
  std::unique_ptr<engine::headless::Driver> driver;
  if (options.drive) driver = std::make_unique<engine::headless::Driver>();
  BuiltScene scene = BuildScene(world, options);

  if (driver) {
    engine::headless::SceneCommands::Register(*driver, world, screenshot);
    if (scene.extendDriver) scene.extendDriver(*driver);
    std::ios::sync_with_stdio(false);
    driver->Run(std::cin, std::cout);
    return 0;
  }

  // Without --quit-after-frames the value is -1 and one frame runs, so a screenshot has something
  // to show; 0 runs none. A quit request ends the loop early.
  const long long frames = options.quitAfterFrames >= 0 ? options.quitAfterFrames : 1;
  for (long long i = 0; i < frames && !world.GetApplication().QuitRequested(); ++i) world.Step();
  if (!options.screenshot.empty()) {
    if (!screenshot) {
      std::cerr << "glossring: screenshots need the SDL renderer, which this build lacks\n";
      return 1;
    }
    // The function returns a message on failure and an empty string on success.
    if (const std::string failure = screenshot(options.screenshot); !failure.empty()) {
      std::cerr << "glossring: " << failure << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace app
