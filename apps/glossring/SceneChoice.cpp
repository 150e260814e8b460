/*
 * Builds the chosen scene into the caller's world and returns a callback holding its own copy of
 * the scene object, since the local one ends with the function.
 */
#include "SceneChoice.h"

#include "demo/DemoScene.h"
#include "scene/GameScene.h"

namespace app {

BuiltScene BuildScene(engine::World& world, const AppOptions& options) {
  if (options.demo) {
    demo::DemoScene demo = demo::DemoScene::Build(world);
    return BuiltScene{[demo](engine::headless::Driver& driver) { demo.ExtendDriver(driver); }};
  }
  scene::GameScene game = scene::GameScene::Build(world, scene::GameOptions{options.language, options.chapters});
  return BuiltScene{[game](engine::headless::Driver& driver) { game.ExtendDriver(driver); }};
}

}  // namespace app
