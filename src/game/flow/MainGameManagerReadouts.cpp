// MainGameManager: the frame-rate and debug read-outs and the level pools' size mirrors.
#include "game/flow/FrameRateReadout.h"
#include "game/flow/MainGameManager.h"
#include "platform/core/Time.h"

// Appends text to the on-screen debug line and, when UpdateReadouts is called, refreshes the
// frame-rate label and copies the four pool sizes into count fields.
void MainGameManager::SetDebugText(const std::string& text) {
  if (!screens_.DebugLine) return;
  // A line that no longer fits is emptied first, so the new text can be seen.
  if (screens_.DebugLine->IsTruncated()) screens_.DebugLine->SetText("");
  screens_.DebugLine->SetText(screens_.DebugLine->GetText() + text + "___");
}

void MainGameManager::UpdateReadouts() {
  if (screens_.FPS && screens_.FPS->Object()->ActiveInHierarchy()) {
    // Without a new value the label keeps its last text.
    if (auto shown = game::FrameRateReadout(engine::Time::UnscaledDeltaTime())) screens_.FPS->SetText(*shown);
  }
  pools_.FirstLevelsCount = static_cast<std::int32_t>(pools_.FirstLevels.size());
  pools_.SecondLevelsCount = static_cast<std::int32_t>(pools_.SecondLevels.size());
  pools_.ThirdLevelsCount = static_cast<std::int32_t>(pools_.ThirdLevels.size());
  pools_.FourthLevelsCount = static_cast<std::int32_t>(pools_.FourthLevels.size());
}
