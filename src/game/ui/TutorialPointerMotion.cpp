#include "game/ui/TutorialPointerMotion.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

ENGINE_REFS(TutorialPointerMotion, Hand)

void TutorialPointerMotion::OnEnable() {
  elapsed_ = 0.0f;
  if (Hand) Hand->SetLocalPosition(Rest);
}

void TutorialPointerMotion::Update() {
  if (!Hand || Period <= 0.0f) return;
  elapsed_ = std::fmod(elapsed_ + engine::Time::DeltaTime(), Period);
  // Eased out and back: slow at both ends, like a finger that presses or swipes and lifts.
  const float along = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * elapsed_ / Period);
  Hand->SetLocalPosition(Rest + Travel * along);
}
