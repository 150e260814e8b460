#pragma once
// A component with empty first-frame and per-frame hooks: it can sit on a scene object and
// does nothing there. Named by the design; unused here.

#include "platform/core/ComponentOf.h"

class NewBehaviourScript : public engine::ComponentOf<NewBehaviourScript> {
 public:
  void Start() override {}
  void Update() override {}
};
