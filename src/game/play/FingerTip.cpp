/*
 * Each frame the fingertip object is placed on the word circle's moving point, and is hidden while
 * there is no such point.
 */
#include "game/play/FingerTip.h"

#include "game/play/WordCirlceController.h"

ENGINE_REFS(FingerTip, Circle, Tip)

void FingerTip::Update() {
  if (!Tip) return;
  // A missing circle counts as a missing point, which hides the tip.
  const engine::Ref<engine::SceneObject> finger = Circle ? Circle->finger : engine::Ref<engine::SceneObject>();
  const bool shown = static_cast<bool>(finger);
  if (Tip->ActiveSelf() != shown) Tip->SetActive(shown);
  if (shown) Tip->SetPosition(finger->Position());
}
