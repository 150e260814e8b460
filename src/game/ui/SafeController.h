#pragma once
// A component with no operations; it can sit on a scene object and does nothing there.

#include "platform/core/ComponentOf.h"

class SafeController : public engine::ComponentOf<SafeController> {};
