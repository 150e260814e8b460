#pragma once
// A component with no operations; it can sit on a scene object and does nothing there.
// Named by the design; unused here.

#include "platform/core/ComponentOf.h"

class SafeController : public engine::ComponentOf<SafeController> {};
