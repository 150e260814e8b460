// glossring in the browser: the page starts it with the player's language (and, for tests,
// --drive), it opens the profile on the page's IndexedDB and runs the game's scene on the page's
// canvas. main returns at once; the browser's frames run the game from then on.

#include "platform/base/Random.h"
#include "platform/store/KeyValueStore.h"
#include "platform/web/StoreSync.h"
#include "platform/web/WebRun.h"
#include "scene/GameScene.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <exception>
#include <iostream>
#include <memory>

namespace {

int Run(int argc, char** argv) {
  std::string language;
  bool drive = false;
  std::uint64_t seed = 0;
  CLI::App cli{"Glossring in the browser"};
  cli.add_option("--language", language, "Build language: en or ru")->check(CLI::IsMember({"en", "ru"}));
  cli.add_flag("--drive", drive, "Simulated clock; time moves only through glossring.drive");
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  engine::Random::Seed(seedOption->count() > 0
                           ? seed
                           : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

  // The store outlives main: the game keeps writing to it from the browser's frames.
  auto opened = engine::KeyValueStore::Open(engine::web::StoreSync::Folder() + "/store.sqlite");
  if (!opened.ok()) {
    std::cerr << "glossring: cannot use the store: " << opened.error().ToString() << "\n";
    return 3;
  }
  engine::KeyValueStore::SetCurrent(std::move(opened).value().release());

  engine::run::RunSettings settings;
  settings.programName = "glossring";
  settings.windowTitle = "Glossring";
  settings.drive = drive;
  const scene::GameOptions game{language, "/content/chapters." + (language.empty() ? scene::GameOptions{}.LanguageCode() : language) + ".json"};
  settings.buildScene = [game](engine::World& world) -> std::function<void(engine::headless::Driver&)> {
    scene::GameScene built = scene::GameScene::Build(world, game);
    return [built](engine::headless::Driver& driver) { built.ExtendDriver(driver); };
  };
  return engine::web::WebRun::Run(settings);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "glossring: stopped by an unexpected error: " << error.what() << "\n";
  }
  return 70;
}
