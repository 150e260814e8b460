#pragma once
// The driver's touch-target check of the frame on screen: every control a player presses, its
// size and its distance to the nearest other control, in design pixels.

#include "platform/headless/Driver.h"

namespace scene {

class TargetsDriver {
 public:
  // The least size and gap a finger needs (48 dp and 8 dp on a 360 dp-wide phone).
  static constexpr float kLeastSide = 144.0f;
  static constexpr float kLeastGap = 24.0f;

  // Adds `targets`: {"count","smallest":{path,w,h},"closest":{a,b,gap},"problems":[…]}, a problem
  // being a control under kLeastSide on a side or two controls closer than kLeastGap.
  static void Register(engine::headless::Driver& driver);
};

}  // namespace scene
