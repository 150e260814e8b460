/*
 * Copies the toggle's state onto whichever of face, label and check are set, at start and again on
 * every update.
 */
#include "scene/look/ToggleLook.h"

#include "scene/look/FlowLook.h"

namespace scene {

ENGINE_REFS(ToggleLook, Toggle, Face, Label, Check)

void ToggleLook::Refresh() {
  if (!Toggle) return;
  const bool on = Toggle->IsOn();
  if (Face) Face->SetColor(on ? OnFace : palette::kSecondaryOnPaper);
  if (Label) Label->SetColor(on ? OnInk : palette::kPaperInk);
  if (Check) Check->SetActive(on);
}

}  // namespace scene
