// engine-demo: the engine's demo scene in a window, or headless (optionally driven by commands on
// standard input). It shows the engine with no game on top.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>

#include "demo/DemoScene.h"
#include "platform/base/Random.h"
#include "platform/run/HeadlessRun.h"
#ifdef ENGINE_HAS_SDL
#include "platform/run/WindowRun.h"
#endif

int main(int argc, char** argv) {
  engine::run::RunSettings settings;
  settings.programName = "engine-demo";
  settings.windowTitle = "Engine demo";
  bool headless = false;
  // Without --seed the generator still gets a fixed seed, the same in every run.
  std::uint64_t seed = 1;
  CLI::App cli{"The engine's demo scene"};
  cli.add_flag("--headless", headless, "Run without a window, on the simulated clock");
  cli.add_flag("--drive", settings.drive, "Read driver commands on standard input (with --headless)");
  cli.add_option("--seed", seed, "Seed of the random generator");
  cli.add_option("--quit-after-frames", settings.quitAfterFrames, "End after this many frames")
      ->check(CLI::Range(0LL, 100'000'000LL));
  cli.add_option("--screenshot", settings.screenshot, "Headless without --drive: write the last frame as a PNG");
  // The macro returns from main on a bad option, and also after printing the text for --help.
  CLI11_PARSE(cli, argc, argv);
  // Driving needs the headless runner, so this combination is refused with exit code 2 before any
  // scene is built.
  if (settings.drive && !headless) {
    std::cerr << "engine-demo: --drive runs headless; add --headless\n";
    return 2;
  }
  // Seeding comes before either runner is started, so the seed is already set when a run begins.
  engine::Random::Seed(seed);
  // The runner gets a function that builds the scene and returns a second one for the driver. The
  // second keeps its own copy of the scene, as the local one is gone by the time it is called.
  settings.buildScene = [](engine::World& world) -> std::function<void(engine::headless::Driver&)> {
    demo::DemoScene scene = demo::DemoScene::Build(world);
    return [scene](engine::headless::Driver& driver) { scene.ExtendDriver(driver); };
  };
  if (headless) return engine::run::HeadlessRun::Run(settings);
#ifdef ENGINE_HAS_SDL
  return engine::run::WindowRun::Run(settings);
#else
  // A build without ENGINE_HAS_SDL can only run headless, so asking for a window ends with exit
  // code 1.
  std::cerr << "engine-demo: built without the SDL window; run it with --headless\n";
  return 1;
#endif
}
