// glossring: the game. Parses the command line, seeds random, opens the player's store and runs
// the scene in a window or headless (optionally driven by commands on standard input).

#include "AppOptions.h"
#include "HeadlessRun.h"
#include "StoreSetup.h"

#include "platform/base/Random.h"
#include "platform/store/FileSizeLimit.h"

#ifdef GLOSSRING_HAS_SDL
#include "WindowRun.h"
#endif

#include <chrono>
#include <exception>
#include <iostream>

namespace {

int Run(int argc, char** argv) {
  int exitCode = 0;
  const auto options = app::AppOptions::Parse(argc, argv, exitCode);
  if (!options) return exitCode;

  engine::Random::Seed(options->seed.value_or(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));

  std::string error;
  auto store = app::StoreSetup::Open(*options, error);
  if (!store) {
    std::cerr << "glossring: cannot use the store: " << error << "\n";
    return 3;
  }

  if (options->headless) return app::HeadlessRun::Run(*options);
#ifdef GLOSSRING_HAS_SDL
  return app::WindowRun::Run(*options);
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
