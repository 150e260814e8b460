#pragma once
// On/off switch for pointer input in its object's subtree: while this component is disabled
// nothing below it is hit-tested, unless a nearer InputRaycaster further down is enabled
// (a popup inside a blocked screen keeps its own input that way).

#include "platform/core/ComponentOf.h"

namespace engine {

class InputRaycaster : public ComponentOf<InputRaycaster> {};

}  // namespace engine
