/*
 * Polls the back key in each update and gives an open popup precedence over the log message.
 */
#include "demo/DemoController.h"

#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace demo {

void DemoController::Update() {
  if (!Object()->GetWorld().GetInput().GetKeyDown(engine::Key::Back)) return;
  // A popup that is already closing does not count as open, so a second press during the animation
  // is logged.
  if (popup && popup->IsOpen()) {
    popup->Close();
  } else {
    engine::Log::Write("Back pressed");
  }
}

}  // namespace demo
