#include "SceneChoice.h"

#include "demo/DemoScene.h"

namespace app {

BuiltScene BuildScene(engine::World& world, const AppOptions& options) {
  (void)options;  // the game's scene reads the language and chapter file; the demo needs neither
  demo::DemoScene demo = demo::DemoScene::Build(world);
  return BuiltScene{[demo](engine::headless::Driver& driver) { demo.ExtendDriver(driver); }};
}

}  // namespace app
