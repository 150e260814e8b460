#pragma once
// The driver's contrast check of the frame on screen: every text against what is drawn behind
// it, and every tile, slot and state mark against its neighbour, as WCAG contrast ratios computed
// from the scene's colours (each image under a point blended in drawing order).

#include "platform/core/World.h"
#include "platform/headless/Driver.h"

namespace scene {

class ContrastDriver {
 public:
  // Adds `contrast`: {"lowestText":{ratio,path,text},"lowestControl":{ratio,path},"problems":[…]},
  // a problem being a text under 4.5 : 1 (3 : 1 when bold and 48 design px or more) or a tile,
  // slot or state mark under 3 : 1.
  static void Register(engine::headless::Driver& driver);

  // The contrast ratio of two opaque colours, 1 to 21.
  static float Ratio(engine::Color a, engine::Color b);
};

}  // namespace scene
