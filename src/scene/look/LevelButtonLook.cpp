/*
 * Repaints the button from its controller's state at start and on every update, so a change there
 * needs no notice here.
 */
#include "scene/look/LevelButtonLook.h"

#include "scene/look/FlowLook.h"

namespace scene {

ENGINE_REFS(LevelButtonLook, Controller, Face, Solved)

void LevelButtonLook::Refresh() {
  if (!Controller) return;
  const auto& level = Controller->AssociatedLevelCollection();
  const bool open = Controller->EnabledContent && Controller->EnabledContent->ActiveSelf();
  // A missing level counts as unsolved, which leaves an open button amber.
  const bool solved = open && level && level->LevelIsMatched();
  if (Solved) Solved->SetActive(solved);
  if (Face) Face->SetColor(!open ? palette::kSecondary : solved ? palette::kGreen : palette::kAmber);
}

}  // namespace scene
