/*
 * Forwards to the current world, so no application object is kept here.
 */
#include "platform/core/Application.h"

#include "platform/core/World.h"

namespace engine {

Application& Application::Current() { return World::Current().GetApplication(); }

}  // namespace engine
