#pragma once
// A small scene of the engine, shown until the game's own scene takes its place: a title, a ring
// of six letter tiles that can be traced with a line following the finger, a shuffle button, a
// sound toggle, a volume slider and a popup that opens and closes with its animation.

#include "platform/core/World.h"
#include "platform/headless/Driver.h"

#include "demo/DemoPopup.h"
#include "demo/DemoRing.h"

namespace demo {

struct DemoScene {
  engine::Ref<DemoRing> ring;
  engine::Ref<DemoPopup> popup;

  // Builds the scene in world (its current one).
  static DemoScene Build(engine::World& world);
  // Adds the demo's state fields ("trace", "lastWord", "popupOpen") to the driver.
  void ExtendDriver(engine::headless::Driver& driver) const;
};

}  // namespace demo
