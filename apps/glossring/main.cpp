// glossring: the game. Parses the command line, seeds random, opens the player's store and runs
// the game's scene in a window or headless (optionally driven by commands on standard input).

#include "AppOptions.h"
#include "AssetPaths.h"
#include "StoreSetup.h"

#include "platform/base/Random.h"
#include "platform/store/FileSizeLimit.h"
#include "platform/run/HeadlessRun.h"
#include "scene/GameScene.h"
#ifdef ENGINE_HAS_SDL
#include "platform/run/WindowRun.h"
#endif

#include <chrono>
#include <exception>
#include <iostream>

namespace {

engine::run::RunSettings RunSettingsOf(const app::AppOptions& options, StoreNotice notice) {
  engine::run::RunSettings settings;
  settings.programName = "glossring";
  settings.windowTitle = "Glossring";
  settings.spriteFolder = app::AssetPaths::SpriteFolder();
  settings.drive = options.drive;
  settings.windowWidth = options.windowWidth;
  settings.windowHeight = options.windowHeight;
  settings.renderer = options.renderer;
  settings.quitAfterFrames = options.quitAfterFrames;
  settings.screenshot = options.screenshot;
  const scene::GameOptions game{options.language, options.chapters, notice};
  settings.buildScene = [game](engine::World& world) -> std::function<void(engine::headless::Driver&)> {
    scene::GameScene built = scene::GameScene::Build(world, game);
    return [built](engine::headless::Driver& driver) { built.ExtendDriver(driver); };
  };
  return settings;
}

int Run(int argc, char** argv) {
  int exitCode = 0;
  const auto options = app::AppOptions::Parse(argc, argv, exitCode);
  if (!options) return exitCode;

  engine::Random::Seed(options->seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));

  // Whatever is wrong with the store, the player is told in the window and the game goes on.
  const app::StoreSetup::Outcome store = app::StoreSetup::Open(*options);

  const engine::run::RunSettings settings = RunSettingsOf(*options, store.notice);
  if (options->headless) return engine::run::HeadlessRun::Run(settings);
#ifdef ENGINE_HAS_SDL
  return engine::run::WindowRun::Run(settings);
#else
  std::cerr << "glossring: built without the SDL window; run it headless: glossring --headless --drive\n";
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  // A write past a file-size limit fails like one on a full disk instead of killing the game.
  engine::IgnoreFileSizeLimitSignal();
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "glossring: stopped by an unexpected error: " << error.what() << "\n";
  } catch (...) {
    std::cerr << "glossring: stopped by an unexpected error\n";
  }
  return 70;
}

