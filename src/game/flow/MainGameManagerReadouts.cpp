// MainGameManager: the frame-rate and debug read-outs and the level pools' size mirrors.
#include "game/flow/FrameRateReadout.h"
#include "game/flow/MainGameManager.h"
#include "platform/core/Time.h"

// Entries pile up in the label itself: "a" then "b" reads "a___b___". A label that reports
// truncation is emptied first, so the new entry starts it afresh.
void MainGameManager::SetDebugText(const std::string& text) {
  if (!DebugLine) return;
  if (DebugLine->IsTruncated()) DebugLine->SetText("");
  DebugLine->SetText(DebugLine->GetText() + text + "___");
}

void MainGameManager::UpdateReadouts() {
  if (FPS && FPS->Object()->ActiveInHierarchy()) {
    // An empty result leaves the previous text standing.
    if (auto shown = game::FrameRateReadout(engine::Time::UnscaledDeltaTime())) FPS->SetText(*shown);
  }
  // These are copies, so a pool that changes later shows its new size only after another call.
  FirstLevelsCount = static_cast<std::int32_t>(FirstLevels.size());
  SecondLevelsCount = static_cast<std::int32_t>(SecondLevels.size());
  ThirdLevelsCount = static_cast<std::int32_t>(ThirdLevels.size());
  FourthLevelsCount = static_cast<std::int32_t>(FourthLevels.size());
}
