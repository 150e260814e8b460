#include "platform/run/HeadlessRun.h"

#include "platform/base/Log.h"
#include "platform/headless/SceneCommands.h"

#ifdef ENGINE_HAS_SDL
#include "platform/raster/FontMetricsHook.h"
#include "platform/raster/OffscreenRenderer.h"
#endif

#include <iostream>
#include <memory>

namespace engine::run {

int HeadlessRun::Run(const RunSettings& settings) {
  engine::World world(engine::World::ClockKind::Simulated);
  world.GetApplication().SetPlatform("Headless");
#ifdef ENGINE_HAS_SDL
  // Real font metrics and an offscreen renderer, so screenshots and truncation match the window.
  engine::raster::FontCache fonts;
  engine::raster::FontMetricsHook metrics(fonts);
  engine::raster::OffscreenRenderer offscreen(fonts, settings.spriteFolder);
  const engine::headless::SceneCommands::Screenshot screenshot = [&offscreen, &world](const std::string& file) {
    return offscreen.Screenshot(world, file);
  };
#else
  const engine::headless::SceneCommands::Screenshot screenshot;
#endif
  // The driver exists before the scene is built, so `log` also answers what start-up wrote.
  std::unique_ptr<engine::headless::Driver> driver;
  if (settings.drive) driver = std::make_unique<engine::headless::Driver>();
  const auto extendDriver = settings.buildScene(world);

  if (driver) {
    engine::headless::SceneCommands::Register(*driver, world, screenshot);
    if (extendDriver) extendDriver(*driver);
    std::ios::sync_with_stdio(false);
    driver->Run(std::cin, std::cout);
    return 0;
  }

  const long long frames = settings.quitAfterFrames >= 0 ? settings.quitAfterFrames : 1;
  for (long long i = 0; i < frames && !world.GetApplication().QuitRequested(); ++i) world.Step();
  if (!settings.screenshot.empty()) {
    if (!screenshot) {
      std::cerr << settings.programName << ": screenshots need the SDL renderer, which this build lacks\n";
      return 1;
    }
    if (const std::string failure = screenshot(settings.screenshot); !failure.empty()) {
      std::cerr << settings.programName << ": " << failure << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace engine::run
